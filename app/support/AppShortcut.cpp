/*
 * Answers what each application shortcut is called, which keys it uses, which group it belongs to
 * and which screen it opens. Names and keys come from one table, facts(), which the other
 * functions read. Groups and screen shortcuts are worked out from positions instead, so the order
 * of the AppShortcut cases matters.
 */
#include "app/support/AppShortcut.h"

#include <cctype>
#include <cstddef>

namespace keystrel {

namespace {

struct ShortcutFacts {
    std::string_view name;
    char key;
};

ShortcutFacts facts(AppShortcut shortcut) {
    switch (shortcut) {
    case AppShortcut::newText:
        return {"newText", 'n'};
    case AppShortcut::repeatText:
        return {"repeatText", 'r'};
    case AppShortcut::switchMode:
        return {"switchMode", 'm'};
    case AppShortcut::previousAlbumStep:
        return {"previousAlbumStep", '['};
    case AppShortcut::nextAlbumStep:
        return {"nextAlbumStep", ']'};
    case AppShortcut::startPractice:
        return {"startPractice", 'p'};
    case AppShortcut::newCustomText:
        return {"newCustomText", 't'};
    case AppShortcut::home:
        return {"home", '1'};
    case AppShortcut::practiceScreen:
        return {"practiceScreen", '2'};
    case AppShortcut::myTexts:
        return {"myTexts", '3'};
    case AppShortcut::progressScreen:
        return {"progressScreen", '4'};
    case AppShortcut::leaderboardScreen:
        return {"leaderboardScreen", 'l'};
    case AppShortcut::albumsScreen:
        return {"albumsScreen", 's'};
    case AppShortcut::achievementsScreen:
        return {"achievementsScreen", '5'};
    case AppShortcut::settings:
        return {"settings", ','};
    case AppShortcut::keyboardShortcuts:
        // Leaves the switch for the return below, so the function gives a result on every path.
        break;
    }
    return {"keyboardShortcuts", '/'};
}

} // namespace

std::string shortcutText(char key, KeyModifiers modifiers) {
    std::string text;
    for (auto [modifier, name] :
         {std::pair{KeyModifier::ctrl, "Ctrl+"}, std::pair{KeyModifier::alt, "Alt+"},
          std::pair{KeyModifier::shift, "Shift+"}, std::pair{KeyModifier::super, "Super+"}}) {
        if (modifiers.contains(modifier)) {
            text += name;
        }
    }
    // std::toupper is undefined for negative values, hence the unsigned char. Digits and signs
    // come through unchanged, so ',' with Ctrl gives "Ctrl+,".
    text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
    return text;
}

std::string_view shortcutName(AppShortcut shortcut) {
    return facts(shortcut).name;
}

// Goes through the whole catalogue and matches case exactly: "home" is found, "Home" is not.
std::optional<AppShortcut> appShortcutNamed(std::string_view name) {
    for (AppShortcut shortcut : allAppShortcuts) {
        if (shortcutName(shortcut) == name) {
            return shortcut;
        }
    }
    return std::nullopt;
}

AppShortcutGroup shortcutGroup(AppShortcut shortcut) {
    // Positions 0 to 6 are practice, 7 to 13 screens and the rest app: settings, at 14, falls in
    // app. A case added in the middle shifts these limits.
    const auto position = static_cast<std::size_t>(shortcut);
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
    // The screen shortcuts start at position 7 with home, so Screen has to list its values in the
    // same order. Value 2 gives position 9, myTexts.
    return allAppShortcuts[7 + static_cast<std::size_t>(screen)];
}

} // namespace keystrel
