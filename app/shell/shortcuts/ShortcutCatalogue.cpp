/*
 * Presents the shortcut tables to QML, by single name or as whole sections. Names are resolved to
 * an AppShortcut first, and an unknown one gives empty text from sequence() and titleOf(). Titles
 * are translated here, except those of screens, which come from AppNavigation so that both places
 * agree.
 */
#include "ShortcutCatalogue.h"

#include "app/shell/navigation/AppNavigation.h"
#include "app/ui/UiKit.h"

#include <QQmlEngine>

namespace keystrel {

ShortcutCatalogue* ShortcutCatalogue::create(QQmlEngine*, QJSEngine*) {
    return new ShortcutCatalogue;
}

// Gives the text as shortcutText builds it, such as "Ctrl+N"; displayText() goes through UiKit
// instead.
QString ShortcutCatalogue::sequence(const QString& name) {
    auto shortcut = appShortcutNamed(name.toStdString());
    return shortcut ? QString::fromStdString(shortcutText(*shortcut)) : QString();
}

QString ShortcutCatalogue::displayText(const QString& name) {
    return UiKit::appShortcutText(name);
}

QString ShortcutCatalogue::titleOf(const QString& name) {
    auto shortcut = appShortcutNamed(name.toStdString());
    return shortcut ? title(*shortcut) : QString();
}

// Builds one section for each group, in group order, and fills it by going through all shortcuts.
// Rows therefore keep the order of allAppShortcuts within their section.
QVariantList ShortcutCatalogue::sections() {
    QVariantList sections;
    for (AppShortcutGroup group : allAppShortcutGroups) {
        ShortcutSection section{groupTitle(group), {}};
        for (AppShortcut shortcut : allAppShortcuts) {
            if (shortcutGroup(shortcut) == group) {
                section.rows.append(QVariant::fromValue(
                    ShortcutRow{QString::fromUtf8(shortcutName(shortcut)), title(shortcut),
                                UiKit::shortcutText(QString::fromStdString(shortcutText(shortcut)))}));
            }
        }
        // The section is copied into the variant, so it is appended only once its rows are
        // complete.
        sections.append(QVariant::fromValue(section));
    }
    return sections;
}

QString ShortcutCatalogue::title(AppShortcut shortcut) {
    switch (shortcut) {
    case AppShortcut::newText:
        return tr("New Text");
    case AppShortcut::repeatText:
        return tr("Repeat Text");
    case AppShortcut::switchMode:
        return tr("Switch Practice / Ranked");
    case AppShortcut::previousAlbumStep:
        return tr("Previous Album Text");
    case AppShortcut::nextAlbumStep:
        return tr("Next Album Text");
    case AppShortcut::startPractice:
        return tr("Start Practice");
    case AppShortcut::newCustomText:
        return tr("New Custom Text");
    case AppShortcut::home:
    case AppShortcut::practiceScreen:
    case AppShortcut::myTexts:
    case AppShortcut::progressScreen:
    case AppShortcut::leaderboardScreen:
    case AppShortcut::albumsScreen:
    case AppShortcut::achievementsScreen:
        // The screen shortcuts are titled as their screens.
        for (Screen screen : allScreens) {
            if (screenShortcut(screen) == shortcut) {
                return AppNavigation::title(screen);
            }
        }
        break;
    case AppShortcut::settings:
        return tr("Settings");
    case AppShortcut::keyboardShortcuts:
        break;
    }
    return tr("Keyboard Shortcuts");
}

// These strings are translated in this class's own context, so "Practice" as a group can differ
// from the screen title in AppNavigation.
QString ShortcutCatalogue::groupTitle(AppShortcutGroup group) {
    switch (group) {
    case AppShortcutGroup::practice:
        return tr("Practice");
    case AppShortcutGroup::screens:
        return tr("Screens");
    case AppShortcutGroup::app:
        break;
    }
    return tr("App");
}

} // namespace keystrel
