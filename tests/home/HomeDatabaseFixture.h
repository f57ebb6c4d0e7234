#pragma once

#include "data/QueryFixture.h"

namespace keystrel {

// The album query fixture with finished practice runs of the local user.
class HomeDatabaseTest : public QueryTest {
protected:
    // A finished 20-second run on a new text of the language, ending at the clock's time.
    void practise(float wpm, const std::string& languageCode = "en", bool isRanked = false) {
        TypingText text = makeText();
        text.languageCode = languageCode;
        const TypingText stored = database->storeTextIfMissing(text);
        SessionResult result;
        result.isFullyCompleted = true;
        result.wpm = wpm;
        result.cpm = wpm * 5;
        result.accuracy = 98;
        result.totalTime = TimeSpan{20 * TimeSpan::ticksPerSecond};
        database->saveRace(RaceRecording{stored, result, RoundTiming{result.totalTime, {result.totalTime}},
                                         now() - std::chrono::seconds{20}, now(), isRanked, std::nullopt,
                                         std::nullopt});
    }

    // Breaks every later read of the kept albums.
    void dropAlbumSteps() {
        database->write([](Connection& db, Date) { db.executeScript("DROP TABLE albumRunStep"); });
    }
};

} // namespace keystrel
