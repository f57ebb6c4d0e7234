#include "AppNavigation.h"

#include "app/support/AppShortcut.h"

namespace keystrel {

AppNavigation::AppNavigation(Preferences& preferences, bool underTest, QObject* parent)
    : QObject(parent), preferences_(preferences),
      showsWelcomeTour_(!underTest && !preferences.boolValue(tourSeenKey).value_or(false)) {}

QString AppNavigation::screen() const {
    return QString::fromUtf8(screenName(screen_));
}

void AppNavigation::setScreen(Screen screen) {
    if (screen == screen_) {
        return;
    }
    screen_ = screen;
    emit screenChanged();
}

void AppNavigation::setScreen(const QString& name) {
    if (auto screen = screenNamed(name.toStdString())) {
        setScreen(*screen);
    }
}

void AppNavigation::setShowsSettings(bool shows) {
    if (shows != showsSettings_) {
        showsSettings_ = shows;
        emit showsSettingsChanged();
    }
}

void AppNavigation::setShowsWelcomeTour(bool shows) {
    if (shows != showsWelcomeTour_) {
        showsWelcomeTour_ = shows;
        emit showsWelcomeTourChanged();
    }
}

void AppNavigation::setOpensTourAfterSettings(bool opens) {
    if (opens != opensTourAfterSettings_) {
        opensTourAfterSettings_ = opens;
        emit opensTourAfterSettingsChanged();
    }
}

void AppNavigation::rememberTourSeen() {
    preferences_.setValue(tourSeenKey, true);
}

QVariantList AppNavigation::screens() const {
    QVariantList list;
    for (Screen screen : allScreens) {
        list.append(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(screenName(screen))},
            {QStringLiteral("title"), title(screen)},
            {QStringLiteral("symbol"), QString::fromUtf8(screenSymbol(screen))},
            {QStringLiteral("shortcut"), QString::fromStdString(shortcutText(screenShortcut(screen)))},
            {QStringLiteral("pageName"), QString::fromUtf8(screenPageName(screen))},
        });
    }
    return list;
}

QString AppNavigation::title(Screen screen) {
    switch (screen) {
    case Screen::home:
        return tr("Home");
    case Screen::practice:
        return tr("Practice");
    case Screen::customTexts:
        return tr("My Texts");
    case Screen::progress:
        return tr("Progress");
    case Screen::leaderboard:
        return tr("Leaderboard");
    case Screen::albums:
        return tr("Albums");
    case Screen::achievements:
        break;
    }
    return tr("Achievements");
}

} // namespace keystrel
