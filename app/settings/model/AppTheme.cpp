/*
 * Converts themes to their stored texts and back, using one mapping for both directions so that
 * they cannot drift apart; the comparison is case-sensitive, so "Dark" gives the system theme.
 */
#include "app/settings/model/AppTheme.h"

namespace keystrel {

std::string_view rawValue(AppTheme theme) {
    switch (theme) {
    case AppTheme::light:
        return "light";
    case AppTheme::dark:
        return "dark";
    case AppTheme::system:
        break;
    }
    return "system";
}

AppTheme appThemeNamed(std::optional<std::string_view> stored) {
    for (AppTheme theme : allAppThemes) {
        if (stored && *stored == rawValue(theme)) {
            return theme;
        }
    }
    return AppTheme::system;
}

} // namespace keystrel
