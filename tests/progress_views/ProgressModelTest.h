#pragma once

#include "app/progress/views/ProgressModel.h"
#include "practice/PracticeTestSupport.h"
#include "progress/ProgressDates.h"

#include <memory>
#include <string>
#include <vector>

namespace keystrel::testing {

// Where the model's exports go in these tests: each save is kept, and answered when the test says so.
class HeldSaver final : public RaceHistorySaving {
public:
    void save(QByteArray text, QString suggestedName, Done done) override {
        saves.push_back({std::move(text), std::move(suggestedName)});
        pending = std::move(done);
    }

    struct Save {
        QByteArray text;
        QString suggestedName;
    };
    std::vector<Save> saves;
    Done pending;
};

// The progress model over the practice model's fixture: a real database file, its background work held
// until `settle`, its clock set by the test, and the saver above.
class ProgressModelTest : public PracticeModelTest {
protected:
    ProgressModel& progress() {
        if (!progress_) {
            ProgressServices services;
            services.database = database;
            services.saver = saver;
            services.work = BackgroundWork(work);
            services.now = [this] { return now; };
            services.texts = ProgressTexts(UserCalendar("en_US", timeZone));
            services.telemetry = telemetry;
            progress_ = std::make_unique<ProgressModel>(model(), std::move(services));
        }
        return *progress_;
    }

    // A finished run of the practice language, `wpm` words a minute, `minutes` long.
    TypingRace storeRun(Date finishedAt, bool ranked = false, float wpm = 40,
                        const std::string& title = "Run") {
        TypingRace race;
        race.id = Uuid::random();
        race.typingTextId = Uuid::random();
        race.languageCode = "en";
        race.isOffline = !ranked;
        race.status = RaceStatus::finished;
        race.textTitle = title;
        race.textContent = "the quick brown fox";
        race.textCharactersCount = 19;
        race.textTotalWords = 4;
        race.createdAt = finishedAt - std::chrono::minutes{1};
        race.startedAt = race.createdAt;
        race.finishedAt = finishedAt;
        race.wpm = wpm;
        race.cpm = wpm * 5;
        race.accuracy = 97.5F;
        race.totalTimeTicks = TimeSpan::ticksPerMinute;
        race.roundTiming = RoundTiming{TimeSpan{TimeSpan::ticksPerMinute}, {}};
        race.operations = {{"t", 0, TypingOperationType::write, 0, false, 0},
                           {"h", 1, TypingOperationType::write, 4'000'000, false, 1}};
        race.position = 1;
        database->importPulledRaces({race});
        return race;
    }

    // The context of every error the model reported to telemetry.
    [[nodiscard]] std::vector<std::string> reportedContexts() const {
        std::vector<std::string> contexts;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            if (envelope.data.baseData.properties) {
                for (const auto& [key, value] : *envelope.data.baseData.properties) {
                    if (key == "Context") {
                        contexts.push_back(value);
                    }
                }
            }
        }
        return contexts;
    }

    // Thursday 6 March 2025, 15:00 UTC.
    Date now = utc(2025, 3, 6, 15);
    std::string timeZone = "UTC";
    std::shared_ptr<HeldSaver> saver = std::make_shared<HeldSaver>();

private:
    std::unique_ptr<ProgressModel> progress_;
};

} // namespace keystrel::testing
