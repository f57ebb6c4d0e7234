/*
 * Holds the facts of each shortcut and derives names, titles, groups and display text from them.
 * Text comes from one key character plus modifiers. Groups and screen shortcuts depend on the
 * numeric order of the enumerators, so that order must change together with the positions used
 * here.
 */
#include "app/shell/model/AppShortcut.h"

#include <cctype>
#include <cstddef>

namespace keystrel {

namespace {

struct ShortcutFacts {
    std::string_view name;
    std::string_view title;
    char key;
};

// The views point at string literals, so they stay valid after the return. The last case leaves
// the switch so that every path returns a value.
ShortcutFacts facts(AppShortcut shortcut) {
    switch (shortcut) {
    case AppShortcut::newText:
        return {"newText", "New Text", 'n'};
    case AppShortcut::repeatText:
        return {"repeatText", "Repeat Text", 'r'};
    case AppShortcut::switchMode:
        return {"switchMode", "Switch Practice / Ranked", 'm'};
    case AppShortcut::previousAlbumStep:
        return {"previousAlbumStep", "Previous Album Text", '['};
    case AppShortcut::nextAlbumStep:
        return {"nextAlbumStep", "Next Album Text", ']'};
    case AppShortcut::startPractice:
        return {"startPractice", "Start Practice", 'p'};
    case AppShortcut::newCustomText:
        return {"newCustomText", "New Custom Text", 't'};
    case AppShortcut::home:
        return {"home", "Home", '1'};
    case AppShortcut::practiceScreen:
        return {"practiceScreen", "Practice", '2'};
    case AppShortcut::myTexts:
        return {"myTexts", "My Texts", '3'};
    case AppShortcut::progressScreen:
        return {"progressScreen", "Progress", '4'};
    case AppShortcut::leaderboardScreen:
        return {"leaderboardScreen", "Leaderboard", 'l'};
    case AppShortcut::albumsScreen:
        return {"albumsScreen", "Albums", 's'};
    case AppShortcut::achievementsScreen:
        return {"achievementsScreen", "Achievements", '5'};
    case AppShortcut::settings:
        return {"settings", "Settings", ','};
    case AppShortcut::keyboardShortcuts:
        break;
    }
    return {"keyboardShortcuts", "Keyboard Shortcuts", '/'};
}

} // namespace

// Modifiers appear in the fixed order Ctrl, Alt, Shift, Super: 'm' with ctrl and shift gives
// "Ctrl+Shift+M".
std::string shortcutText(char key, KeyModifiers modifiers) {
    std::string text;
    for (auto [modifier, name] :
         {std::pair{KeyModifier::ctrl, "Ctrl+"}, std::pair{KeyModifier::alt, "Alt+"},
          std::pair{KeyModifier::shift, "Shift+"}, std::pair{KeyModifier::super, "Super+"}}) {
        if (modifiers.contains(modifier)) {
            text += name;
        }
    }
    // The cast keeps a negative char out of toupper, where it would be undefined. Signs such as
    // '[' stay as they are.
    text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
    return text;
}

std::string_view shortcutName(AppShortcut shortcut) {
    return facts(shortcut).name;
}

// Plain English; ShortcutCatalogue::title has the translated titles.
std::string_view shortcutTitle(AppShortcut shortcut) {
    return facts(shortcut).title;
}

AppShortcutGroup shortcutGroup(AppShortcut shortcut) {
    const auto position = static_cast<std::size_t>(shortcut);
    // Positions 0 to 6 are practice, 7 to 13 screens, and 14 onwards app. A new enumerator shifts
    // those after it, so both limits may need to move.
    if (position < 7) {
        return AppShortcutGroup::practice;
    }
    return position < 14 ? AppShortcutGroup::screens : AppShortcutGroup::app;
}

char shortcutKey(AppShortcut shortcut) {
    return facts(shortcut).key;
}

KeyModifiers shortcutModifiers(AppShortcut shortcut) {
    if (shortcut == AppShortcut::switchMode) {
        return KeyModifier::ctrl | KeyModifier::shift;
    }
    return KeyModifier::ctrl;
}

std::string shortcutText(AppShortcut shortcut) {
    return shortcutText(shortcutKey(shortcut), shortcutModifiers(shortcut));
}

AppShortcut screenShortcut(Screen screen) {
    // The screen shortcuts must start at index 7 and follow the order of Screen: a screen with
    // value 2 takes index 9.
    return allAppShortcuts[7 + static_cast<std::size_t>(screen)];
}

} // namespace keystrel
