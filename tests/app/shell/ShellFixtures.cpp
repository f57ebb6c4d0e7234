/*
 * Builds navigation and practice models that run without files or a real clock. Each navigation
 * reads preferences held by the fixture, and each practice model sits in a bundle with the clock,
 * work queue and database it runs on. Both kinds live until the fixture goes, and calling a method
 * again gives a separate object with separate state.
 */
#include "ShellFixtures.h"

#include "app/practice/session/PracticeModel.h"
#include "app/shell/navigation/AppNavigation.h"
#include "core/Preferences.h"
#include "practice/PracticeTestSupport.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace keystrel {

struct ShellFixtures::Practice {
    // The services and the scheduler are given this very clock, so a Practice must not be moved;
    // the fixture therefore keeps each one behind a pointer.
    ManualTypingClock clock{1'000'000'000};
    std::shared_ptr<testing::HeldWork> work = std::make_shared<testing::HeldWork>();
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory(systemNow);
    // Declared last so that it is destroyed first, while the clock, work and database are still
    // there.
    std::unique_ptr<PracticeModel> model;

    Practice() {
        // The texts go in before the model exists, so it finds both languages stocked when it is
        // built.
        database->insertMissingTexts(
            {testing::practiceText("Hafen", "Der Sturm kam schneller als erwartet.", "de"),
             testing::practiceText("Harbour", "The storm came in faster than anyone expected.", "en")});
        PracticeServices services;
        services.database = database;
        services.content.languages = {{"en", "English"}, {"de", "Deutsch"}};
        services.defaults = std::make_shared<InMemoryPreferences>();
        services.clock = &clock;
        services.interfaceLocale = "en_US";
        services.preferredLanguages = {"de"};
        // Loading and saving share one work object, so they are not two independent queues.
        services.work = BackgroundWork(work);
        services.saving = BackgroundWork(work);
        services.scheduler = std::make_shared<testing::ManualScheduling>(clock);
        model = std::make_unique<PracticeModel>(std::move(services));
        // Delivers the events posted during construction, so the caller does not receive the model
        // with them still waiting.
        QCoreApplication::processEvents();
    }
};

ShellFixtures::ShellFixtures(QObject* parent) : QObject(parent) {}

// The navigations are children of the fixtures, so they go before the settings they read.
ShellFixtures::~ShellFixtures() {
    // Left to QObject, the children would be deleted only after preferences_ had been destroyed.
    qDeleteAll(findChildren<AppNavigation*>(Qt::FindDirectChildrenOnly));
}

AppNavigation* ShellFixtures::navigation() {
    auto& preferences = preferences_.emplace_back(std::make_unique<InMemoryPreferences>());
    return new AppNavigation(*preferences, true, this);
}

PracticeModel* ShellFixtures::practice() {
    auto& practice = practices_.emplace_back(std::make_unique<Practice>());
    // The fixtures keep the model; QML must not take it over.
    QQmlEngine::setObjectOwnership(practice->model.get(), QQmlEngine::CppOwnership);
    return practice->model.get();
}

} // namespace keystrel

namespace {

void registerShellFixtures() {
    qmlRegisterSingletonType<keystrel::ShellFixtures>(
        "Keystrel.ShellFixtures", 1, 0, "ShellFixtures",
        [](QQmlEngine*, QJSEngine*) { return new keystrel::ShellFixtures; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerShellFixtures)
