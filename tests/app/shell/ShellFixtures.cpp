#include "ShellFixtures.h"

#include "app/shell/navigation/AppNavigation.h"
#include "core/Preferences.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace keystrel {

ShellFixtures::ShellFixtures(QObject* parent) : QObject(parent) {}

// The navigations are children of the fixtures, so they go before the settings they read.
ShellFixtures::~ShellFixtures() {
    qDeleteAll(findChildren<AppNavigation*>(Qt::FindDirectChildrenOnly));
}

AppNavigation* ShellFixtures::navigation() {
    auto& preferences = preferences_.emplace_back(std::make_unique<InMemoryPreferences>());
    return new AppNavigation(*preferences, true, this);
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
