#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace keystrel {

// The appearance the user chose: the desktop's, or always light or always dark.
enum class AppTheme { system, light, dark };

inline constexpr std::array<AppTheme, 3> allAppThemes{AppTheme::system, AppTheme::light, AppTheme::dark};

// "system", "light" or "dark", as stored under "settings.theme".
[[nodiscard]] std::string_view rawValue(AppTheme theme);

// The theme of a stored text; any text but the three raw values exactly, or none, is the system's.
[[nodiscard]] AppTheme appThemeNamed(std::optional<std::string_view> stored);

} // namespace keystrel
