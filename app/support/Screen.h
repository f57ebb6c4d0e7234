#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace keystrel {

// The screens of the main window, in the order of the sidebar, the menus and the shortcut catalogue.
enum class Screen { home, practice, customTexts, progress, leaderboard, albums, achievements };

inline constexpr std::array<Screen, 7> allScreens{
    Screen::home,        Screen::practice, Screen::customTexts, Screen::progress,
    Screen::leaderboard, Screen::albums,   Screen::achievements};

// The case name ("customTexts") by which the views name a screen.
[[nodiscard]] std::string_view screenName(Screen screen);
[[nodiscard]] std::optional<Screen> screenNamed(std::string_view name);

// The symbol of the sidebar row ("house").
[[nodiscard]] std::string_view screenSymbol(Screen screen);

// The page name that telemetry records when the screen is shown ("MenuPage").
[[nodiscard]] std::string_view screenPageName(Screen screen);

} // namespace keystrel
