/*
 * Keeps the window's navigation state and describes the screens for QML. Setters store the new
 * value before they signal, so a handler reads the new state. Screen descriptions are built afresh
 * on each call from the name, symbol, page and shortcut tables.
 */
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

// QML passes names; a known one goes on to the other overload, which does the comparing and
// signalling.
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

// Writes the preference only. Hiding the tour is up to setShowsWelcomeTour, which in turn stores
// nothing, so a dismissal needs both.
void AppNavigation::rememberTourSeen() {
    preferences_.setValue(tourSeenKey, true);
}

namespace {

// Joins what is known of a screen. The shortcut goes from screen to AppShortcut to text, so a
// changed key shows up here as well.
ScreenEntry entryOf(Screen screen) {
    return {QString::fromUtf8(screenName(screen)), AppNavigation::title(screen),
            QString::fromUtf8(screenSymbol(screen)),
            QString::fromStdString(shortcutText(screenShortcut(screen))),
            QString::fromUtf8(screenPageName(screen))};
}

} // namespace

QList<ScreenEntry> AppNavigation::screens() {
    QList<ScreenEntry> entries;
    for (Screen screen : allScreens) {
        entries.append(entryOf(screen));
    }
    return entries;
}

// Wraps each entry in a QVariant, the form the screens property hands to QML.
QVariantList AppNavigation::screenItems() {
    QVariantList items;
    for (const ScreenEntry& entry : screens()) {
        items.append(QVariant::fromValue(entry));
    }
    return items;
}

ScreenEntry AppNavigation::entry(const QString& name) {
    auto screen = screenNamed(name.toStdString());
    return screen ? entryOf(*screen) : ScreenEntry{};
}

// Achievements leaves the switch for the final return. A new screen needs its own case, or it
// would be titled "Achievements".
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
