#pragma once

#include "app/home/model/HomeGreeting.h"
#include "app/home/model/HomeLocale.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Screen.h"
#include "core/Preferences.h"
#include "data/AppDatabase.h"
#include "data/db/Date.h"
#include "telemetry/Telemetry.h"
#include "texts/TypingLanguage.h"

#include <functional>
#include <memory>
#include <random>

namespace keystrel {

// What the home model is built from. The application fills the first group; the second has working
// defaults that tests replace.
struct HomeServices {
    std::shared_ptr<AppDatabase> database;
    std::shared_ptr<Preferences> defaults;
    // Switches the main window to a screen.
    std::function<void(Screen)> showScreen = [](Screen) {};
    // The practice language while no practice model is handed over.
    TypingLanguage language;
    // The ICU locale of the interface for language names ("en_US").
    std::string interfaceLocale = "en_US";
    HomeLocale locale;
    // The first day of the user's week, 1 = Sunday … 7 = Saturday.
    int firstWeekday = 1;

    Clock now = systemNow;
    BackgroundWork work;
    std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
    RandomIndex random = [](std::size_t count) {
        static thread_local std::mt19937 engine{std::random_device{}()};
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(engine);
    };
};

} // namespace keystrel
