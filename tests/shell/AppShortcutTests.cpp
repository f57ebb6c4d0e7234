/*
 * Checks the catalogue of keyboard shortcuts: the text made from a key and its modifiers, the
 * order within the groups, and the shortcut that belongs to each screen.
 */
#include "app/shell/model/AppShortcut.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(AppShortcut, TextPutsModifiersInTheirFixedOrder) {
    EXPECT_EQ(shortcutText('n', {}), "N");
    EXPECT_EQ(shortcutText('m', KeyModifier::shift | KeyModifier::ctrl), "Ctrl+Shift+M");
    // Modifiers form a set, so the order in which they are combined here has no effect on the
    // text.
    EXPECT_EQ(
        shortcutText('a', KeyModifier::super | KeyModifier::shift | KeyModifier::alt | KeyModifier::ctrl),
        "Ctrl+Alt+Shift+Super+A");
    EXPECT_EQ(shortcutText(AppShortcut::settings), "Ctrl+,");
    EXPECT_EQ(shortcutText(AppShortcut::keyboardShortcuts), "Ctrl+/");
    EXPECT_EQ(shortcutText(AppShortcut::previousAlbumStep), "Ctrl+[");
}

TEST(AppShortcut, CatalogueGroupsKeepTheirOrder) {
    // Holds one list for each group, indexed by the group's enum value, so those values must start
    // at 0 and stay below the number of groups. Titles are added in catalogue order, which the
    // comparisons therefore check too.
    std::vector<std::vector<std::string_view>> titles(allAppShortcutGroups.size());
    for (AppShortcut shortcut : allAppShortcuts) {
        titles[static_cast<std::size_t>(shortcutGroup(shortcut))].push_back(shortcutTitle(shortcut));
    }
    EXPECT_EQ(titles[0].size(), 7u);
    EXPECT_EQ(titles[0].front(), "New Text");
    EXPECT_EQ(titles[1], (std::vector<std::string_view>{"Home", "Practice", "My Texts", "Progress",
                                                        "Leaderboard", "Albums", "Achievements"}));
    EXPECT_EQ(titles[2], (std::vector<std::string_view>{"Settings", "Keyboard Shortcuts"}));
}

TEST(AppShortcut, ScreensUseTheirCatalogueKeys) {
    std::string keys;
    for (Screen screen : allScreens) {
        keys.push_back(shortcutKey(screenShortcut(screen)));
    }
    // One key for each screen in the order of allScreens, so moving a screen or changing its key
    // alters this string.
    EXPECT_EQ(keys, "1234ls5");
    EXPECT_EQ(screenShortcut(Screen::achievements), AppShortcut::achievementsScreen);
    EXPECT_EQ(shortcutText(AppShortcut::switchMode), "Ctrl+Shift+M");
}

} // namespace
} // namespace keystrel
