/*
 * Holds the texts of each screen in one switch, from which the getters pick a field and which the
 * lookup by name searches backwards.
 */
#include "app/support/Screen.h"

namespace keystrel {

namespace {

struct ScreenFacts {
    // Views of string literals, so they stay valid after facts() returns.
    std::string_view name;
    std::string_view symbol;
    std::string_view pageName;
};

ScreenFacts facts(Screen screen) {
    switch (screen) {
    case Screen::home:
        return {"home", "house", "MenuPage"};
    case Screen::practice:
        return {"practice", "keyboard", "MainPage"};
    case Screen::customTexts:
        return {"customTexts", "doc.text", "CustomTextsPage"};
    case Screen::progress:
        return {"progress", "chart.line.uptrend.xyaxis", "ProgressPage"};
    case Screen::leaderboard:
        return {"leaderboard", "trophy", "LeaderboardPage"};
    case Screen::albums:
        return {"albums", "square.stack", "AlbumsStorePageViewed"};
    // Leaves the switch for the final return, which also answers a value outside the enum.
    case Screen::achievements:
        break;
    }
    return {"achievements", "medal", "MyAchievementsPage"};
}

} // namespace

std::string_view screenName(Screen screen) {
    return facts(screen).name;
}

// Compares exactly, through screenName, so a name it returned leads back to its screen;
// "customtexts" finds nothing.
std::optional<Screen> screenNamed(std::string_view name) {
    for (Screen screen : allScreens) {
        if (screenName(screen) == name) {
            return screen;
        }
    }
    return std::nullopt;
}

std::string_view screenSymbol(Screen screen) {
    return facts(screen).symbol;
}

std::string_view screenPageName(Screen screen) {
    return facts(screen).pageName;
}

} // namespace keystrel
