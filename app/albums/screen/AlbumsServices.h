#pragma once

#include "api/albums/AlbumsLoading.h"
#include "app/support/BackgroundWork.h"
#include "app/support/Screen.h"
#include "app/support/TaskScheduling.h"
#include "core/TypingClock.h"
#include "data/AppDatabase.h"
#include "telemetry/Telemetry.h"
#include "texts/TypingLanguage.h"

#include <functional>
#include <memory>
#include <set>
#include <stop_token>
#include <string>

namespace keystrel {

// What the albums area asks of the practice model: the practice language, the built-in languages an
// album's texts must be in, and opening an album step for practice.
struct AlbumsPractice {
    std::function<TypingLanguage()> language;
    std::set<std::string, std::less<>> languageCodes;
    std::function<void(const Uuid& stepID)> openAlbumStep;
};

// What the albums area asks of the main window's navigation.
struct AlbumsNavigation {
    std::function<Screen()> screen;
    std::function<void(Screen)> setScreen;
};

// What the albums models are built from. The application fills the first group; the second has working
// defaults that tests replace.
struct AlbumsServices {
    std::shared_ptr<AppDatabase> database;
    AlbumsPractice practice;
    AlbumsNavigation navigation;
    // None: the service is never called.
    std::shared_ptr<AlbumsLoading> loader;
    // Pulls one album's progress from the service into the database; blocking, run on the worker. None
    // without a service: a download then only keeps the album.
    std::function<void(const Uuid& albumID, std::stop_token stop)> pullProgress;

    BackgroundWork work;
    std::shared_ptr<TaskScheduling> scheduler = std::make_shared<TimerScheduling>();
    // Must outlive the models; the cover flight's times.
    const TypingClock* clock = &SystemTypingClock::shared();
    std::shared_ptr<Telemetry> telemetry = Telemetry::shared();
};

} // namespace keystrel
