/*
 * Fills a database with made-up practice runs whose timings come from a real typing session driven
 * by a simulated clock. A handful of texts is stored first, then the runs cycle through them, with
 * finishing times spread over past weeks and a pace that quickens. Each session result is copied
 * into a finished race, and the races are imported together at the end.
 */
#include "PreviewRuns.h"

#include "core/TypingClock.h"
#include "core/TypingSession.h"
#include "core/Utf16.h"

#include <array>
#include <random>

namespace keystrel {

namespace {

constexpr std::array<const char*, 6> titles{"Morning drill",      "Commas, quotes and \"marks\"",
                                            "Two lines\nof text", "نص عربي قصير",
                                            "=SUM(A1:A2)",        "Rivers & hills"};
constexpr std::array<const char*, 5> texts{
    "the quick brown fox jumps over the lazy dog", "pack my box with five dozen liquor jugs",
    "sphinx of black quartz judge my vow",         "how vexingly quick daft zebras jump",
    "bright vixens jump while dozy fowl quack",
};

// One run of the text as a person types it: a pause per key that drifts with the run's pace, a longer
// one before some words, and a slip taken back now and then.
SessionResult typeRun(std::mt19937& random, const std::string& text, double pace) {
    ManualTypingClock clock;
    TypingSession session(text, clock, {});
    session.start();
    std::normal_distribution<double> pause(pace, pace / 4);
    std::bernoulli_distribution slip(0.03);
    std::string box;
    std::optional<SessionResult> result;
    const auto key = [&](const std::string& value, double milliseconds) {
        // The floor of 35 ms matters because a normal distribution can yield tiny or negative
        // pauses, which would stall the clock or turn it back. The session gets its time from this
        // clock, so no real waiting happens.
        clock.advance(static_cast<int64_t>(std::max(35.0, milliseconds)) * TimeSpan::ticksPerMillisecond);
        // The session takes the whole content of the input box, not one key, and its answer
        // replaces the box for the next key.
        const ProgressResult progress = session.input(value);
        box = progress.boxValue;
        if (progress.result) {
            result = *progress.result;
        }
    };
    for (const char letter : text) {
        if (slip(random) && letter != ' ') {
            // A slip is two inputs, a wrong "#" and its removal after a doubled pause, and the
            // right letter follows as usual.
            key(box + "#", pause(random));
            key(box.substr(0, box.size() - 1), pause(random) * 2);
        }
        key(box + letter, letter == ' ' ? pause(random) * 1.6 : pause(random));
    }
    // If the session reported no result while typing, it is ended here to get one.
    return result ? *result : session.finish(false);
}

TypingRace finishedRace(const TypingText& text, const SessionResult& result, Date finishedAt, bool ranked) {
    TypingRace race;
    race.id = Uuid::random();
    race.typingTextId = text.id;
    race.languageCode = text.languageCode;
    race.isOffline = !ranked;
    race.status = RaceStatus::finished;
    race.textTitle = text.title;
    race.textContent = text.text;
    race.textCharactersCount = text.charactersCount;
    race.textTotalWords = text.totalWords;
    // Counted back from the finish by the typed time, so that start, finish and total time agree
    // to the millisecond.
    race.createdAt =
        finishedAt - std::chrono::milliseconds{result.totalTime.ticks / TimeSpan::ticksPerMillisecond};
    race.startedAt = race.createdAt;
    race.finishedAt = finishedAt;
    race.wpm = result.wpm;
    race.cpm = result.cpm;
    // The extremes are scaled from the average, not measured: a run at 40 wpm gets 50 and 28.
    race.maxWpm = result.wpm * 1.25F;
    race.minWpm = result.wpm * 0.7F;
    race.accuracy = result.accuracy;
    race.totalTimeTicks = result.totalTime.ticks;
    race.roundTiming = RoundTiming{result.totalTime, {result.totalTime}};
    race.wordsSpeed = result.wordsSpeed;
    race.operations = result.operations;
    race.mistakes = result.errors;
    race.position = 1;
    return race;
}

} // namespace

void storePreviewRuns(const AppDatabase& database, const std::string& languageCode, int count, Date now) {
    // The fixed seed repeats the same pauses and slips for the same count; the ids are still
    // random.
    std::mt19937 random(7);
    std::vector<TypingText> stored;
    for (size_t i = 0; i < titles.size(); ++i) {
        // There are more titles than texts, so the sixth title takes the first text again.
        stored.emplace_back(Uuid::random(), titles[i], "Preview", texts[i % texts.size()], languageCode,
                            std::vector<int64_t>{}, std::vector<std::string>{}, 60, false, false,
                            std::nullopt, 0, false, now - std::chrono::days{400}, false, std::nullopt,
                            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    }
    database.insertMissingTexts(stored);
    std::vector<TypingRace> races;
    std::uniform_int_distribution<int> minuteOfDay(7 * 60, 23 * 60);
    for (int i = 0; i < count; ++i) {
        // Oldest first, spread over the last 60 days, getting a little faster.
        const int daysAgo = (count - 1 - i) * 60 / std::max(count, 1);
        // Adding 7 to 23 hours to a point 24 hours back puts the run 1 to 17 hours before the
        // moment daysAgo days ago.
        const Date finishedAt = now - std::chrono::days{daysAgo} - std::chrono::hours{24} +
                                std::chrono::minutes{minuteOfDay(random)};
        if (finishedAt > now) {
            continue;
        }
        const TypingText& text = stored[static_cast<size_t>(i) % stored.size()];
        // The mean pause falls from 260 ms towards 170 ms: with 160 runs, the last has about
        // 170.6.
        const double pace = 260.0 - 90.0 * i / std::max(count, 1);
        races.push_back(finishedRace(text, typeRun(random, text.text, pace), finishedAt, i % 7 == 3));
    }
    database.importPulledRaces(std::move(races));
}

} // namespace keystrel
