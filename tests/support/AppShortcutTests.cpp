/*
 * Checks the shortcut catalogue from each side it is used from: the text shown for a key with its
 * modifiers, the grouping, the key for each screen and the lookup by name. The tests walk the
 * complete lists of shortcuts and screens, so a new entry is covered by the lookup test and
 * changes the expected key string if it is a screen.
 */
#include "app/support/AppShortcut.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(AppShortcut, TextPutsModifiersInTheirFixedOrder) {
    EXPECT_EQ(shortcutText('n', {}), "N");
    // The flags are combined in another order than they are printed, so the order must come from
    // the formatter. The letter is shown in upper case.
    EXPECT_EQ(shortcutText('m', KeyModifier::shift | KeyModifier::ctrl), "Ctrl+Shift+M");
    EXPECT_EQ(
        shortcutText('a', KeyModifier::super | KeyModifier::shift | KeyModifier::alt | KeyModifier::ctrl),
        "Ctrl+Alt+Shift+Super+A");
    EXPECT_EQ(shortcutText(AppShortcut::settings), "Ctrl+,");
    EXPECT_EQ(shortcutText(AppShortcut::keyboardShortcuts), "Ctrl+/");
    EXPECT_EQ(shortcutText(AppShortcut::previousAlbumStep), "Ctrl+[");
}

TEST(AppShortcut, CatalogueGroupsKeepTheirOrder) {
    // The group's numeric value is used as an index, so the values must run from 0 and stay below
    // the number of groups.
    std::vector<std::vector<std::string_view>> names(allAppShortcutGroups.size());
    for (AppShortcut shortcut : allAppShortcuts) {
        names[static_cast<std::size_t>(shortcutGroup(shortcut))].push_back(shortcutName(shortcut));
    }
    EXPECT_EQ(names[0].size(), 7u);
    EXPECT_EQ(names[0].front(), "newText");
    EXPECT_EQ(names[1],
              (std::vector<std::string_view>{"home", "practiceScreen", "myTexts", "progressScreen",
                                             "leaderboardScreen", "albumsScreen", "achievementsScreen"}));
    EXPECT_EQ(names[2], (std::vector<std::string_view>{"settings", "keyboardShortcuts"}));
}

TEST(AppShortcut, ScreensUseTheirCatalogueKeys) {
    std::string keys;
    for (Screen screen : allScreens) {
        keys.push_back(shortcutKey(screenShortcut(screen)));
    }
    // One character for each screen, in the order of the screen list, so reordering that list
    // changes this string too.
    EXPECT_EQ(keys, "1234ls5");
    EXPECT_EQ(screenShortcut(Screen::achievements), AppShortcut::achievementsScreen);
    EXPECT_EQ(shortcutText(AppShortcut::switchMode), "Ctrl+Shift+M");
}

TEST(AppShortcut, NamesFindTheirShortcutsAndNothingElse) {
    for (AppShortcut shortcut : allAppShortcuts) {
        EXPECT_EQ(appShortcutNamed(shortcutName(shortcut)), shortcut) << shortcutName(shortcut);
    }
    // A lookup needs the exact name: an empty string, other case, a trailing space and a mere
    // beginning all find nothing.
    for (std::string_view unknown : {"", "NewText", "newText ", "new"}) {
        EXPECT_EQ(appShortcutNamed(unknown), std::nullopt) << unknown;
    }
}

} // namespace
} // namespace keystrel
