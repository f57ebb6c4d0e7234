#pragma once

#include "api/ranked/RankedRaceDealing.h"
#include "app/keyboard/sound/KeySoundPlaying.h"
#include "app/practice/model/ReminderScheduling.h"
#include "app/practice/model/StartingLightsTiming.h"
#include "app/results/model/SessionRatingSending.h"
#include "app/support/BackgroundWork.h"
#include "app/support/TaskScheduling.h"
#include "core/Preferences.h"
#include "core/TypingClock.h"
#include "data/AppDatabase.h"
#include "data/unsaved/UnsavedRuns.h"
#include "telemetry/Telemetry.h"
#include "texts/BuiltInContent.h"

#include <memory>
#include <string>
#include <vector>

namespace keystrel {

// What the practice model is built from. The application fills the first group; the second has working
// defaults that tests and previews replace.
struct PracticeServices {
    std::shared_ptr<AppDatabase> database;
    BuiltInContent content;
    std::shared_ptr<Preferences> defaults;
    // Must outlive the model.
    const TypingClock* clock = &SystemTypingClock::shared();
    std::shared_ptr<ReminderScheduling> reminders = std::make_shared<NoReminders>();
    std::shared_ptr<KeySoundPlaying> sounds = std::make_shared<NoKeySounds>();
    StartingLightsTiming lightsTiming = StartingLightsTiming::standard();
    // Without one the model has no session rating.
    std::shared_ptr<SessionRatingSending> ratingSender;

    // The computer's model, sent with session ratings; the firmware's name when empty.
    std::string device;
    // The user's preferred languages, most preferred first (BCP 47 tags); the system's when empty.
    std::vector<std::string> preferredLanguages;
    // The locale of the interface (an ICU name such as "en_US") for language names and spoken figures;
    // the system's when empty.
    std::string interfaceLocale;
    BackgroundWork work;
    // Where a finished run is stored: a lane of its own, so that the save never waits behind `work`.
    BackgroundWork saving = BackgroundWork(std::make_shared<SerialExecutor>());
    // Where a run that cannot be stored is kept for the next start; without one it is kept only in memory.
    std::shared_ptr<UnsavedRuns> unsavedRuns;
    std::shared_ptr<TaskScheduling> scheduler = std::make_shared<TimerScheduling>();
    Clock wallClock = systemNow;
    std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
};

} // namespace keystrel
