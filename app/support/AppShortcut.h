#pragma once

#include "app/support/Screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The modifiers of a key combination. The Command key of other desktops is Ctrl here.
enum class KeyModifier : unsigned { ctrl = 1, alt = 2, shift = 4, super = 8 };

class KeyModifiers {
public:
    constexpr KeyModifiers() = default;
    constexpr KeyModifiers(KeyModifier modifier) : bits_(static_cast<unsigned>(modifier)) {}
    constexpr KeyModifiers operator|(KeyModifiers other) const { return KeyModifiers(bits_ | other.bits_); }
    [[nodiscard]] constexpr bool contains(KeyModifier modifier) const {
        return (bits_ & static_cast<unsigned>(modifier)) != 0;
    }
    constexpr bool operator==(const KeyModifiers&) const = default;

private:
    constexpr explicit KeyModifiers(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr KeyModifiers operator|(KeyModifier left, KeyModifier right) {
    return KeyModifiers(left) | KeyModifiers(right);
}

// The text of a key combination as menus and tooltips show it, which Qt also reads as a key sequence:
// the modifiers in the fixed order Ctrl, Alt, Shift, Super, then the key upper-cased, joined by "+"
// ("Ctrl+Shift+M").
[[nodiscard]] std::string shortcutText(char key, KeyModifiers modifiers);

// The application's keyboard shortcuts, in catalogue order.
enum class AppShortcut {
    newText,
    repeatText,
    switchMode,
    previousAlbumStep,
    nextAlbumStep,
    startPractice,
    newCustomText,
    home,
    practiceScreen,
    myTexts,
    progressScreen,
    leaderboardScreen,
    albumsScreen,
    achievementsScreen,
    settings,
    keyboardShortcuts,
};

enum class AppShortcutGroup { practice, screens, app };

inline constexpr std::array<AppShortcutGroup, 3> allAppShortcutGroups{
    AppShortcutGroup::practice, AppShortcutGroup::screens, AppShortcutGroup::app};

inline constexpr std::array<AppShortcut, 16> allAppShortcuts{
    AppShortcut::newText,        AppShortcut::repeatText,
    AppShortcut::switchMode,     AppShortcut::previousAlbumStep,
    AppShortcut::nextAlbumStep,  AppShortcut::startPractice,
    AppShortcut::newCustomText,  AppShortcut::home,
    AppShortcut::practiceScreen, AppShortcut::myTexts,
    AppShortcut::progressScreen, AppShortcut::leaderboardScreen,
    AppShortcut::albumsScreen,   AppShortcut::achievementsScreen,
    AppShortcut::settings,       AppShortcut::keyboardShortcuts};

// The case name ("newText") by which the views name a shortcut.
[[nodiscard]] std::string_view shortcutName(AppShortcut shortcut);
// The shortcut of that case name; none for an unknown one.
[[nodiscard]] std::optional<AppShortcut> appShortcutNamed(std::string_view name);
[[nodiscard]] AppShortcutGroup shortcutGroup(AppShortcut shortcut);
// Stored lower-case.
[[nodiscard]] char shortcutKey(AppShortcut shortcut);
[[nodiscard]] KeyModifiers shortcutModifiers(AppShortcut shortcut);
[[nodiscard]] std::string shortcutText(AppShortcut shortcut);

// The shortcut that shows a screen.
[[nodiscard]] AppShortcut screenShortcut(Screen screen);

} // namespace keystrel
