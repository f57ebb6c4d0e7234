#include "ShortcutCatalogue.h"

#include <QQmlEngine>

namespace keystrel {

ShortcutCatalogue* ShortcutCatalogue::create(QQmlEngine*, QJSEngine*) {
    return new ShortcutCatalogue;
}

QString ShortcutCatalogue::sequence(const QString& name) {
    for (AppShortcut shortcut : allAppShortcuts) {
        if (QString::fromUtf8(shortcutName(shortcut)) == name) {
            return QString::fromStdString(shortcutText(shortcut));
        }
    }
    return {};
}

QVariantList ShortcutCatalogue::sections() {
    QVariantList sections;
    for (AppShortcutGroup group : allAppShortcutGroups) {
        QVariantList rows;
        for (AppShortcut shortcut : allAppShortcuts) {
            if (shortcutGroup(shortcut) == group) {
                rows.append(
                    QVariantMap{{QStringLiteral("name"), QString::fromUtf8(shortcutName(shortcut))},
                                {QStringLiteral("title"), title(shortcut)},
                                {QStringLiteral("keys"), QString::fromStdString(shortcutText(shortcut))}});
            }
        }
        sections.append(
            QVariantMap{{QStringLiteral("title"), groupTitle(group)}, {QStringLiteral("rows"), rows}});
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
        return tr("Home");
    case AppShortcut::practiceScreen:
        return tr("Practice");
    case AppShortcut::myTexts:
        return tr("My Texts");
    case AppShortcut::progressScreen:
        return tr("Progress");
    case AppShortcut::leaderboardScreen:
        return tr("Leaderboard");
    case AppShortcut::albumsScreen:
        return tr("Albums");
    case AppShortcut::achievementsScreen:
        return tr("Achievements");
    case AppShortcut::settings:
        return tr("Settings");
    case AppShortcut::keyboardShortcuts:
        break;
    }
    return tr("Keyboard Shortcuts");
}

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
