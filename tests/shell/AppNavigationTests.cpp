/*
 * Checks the navigation state, which is the current screen, the open settings and the welcome
 * tour, along with the list of screens that the views read. Setters signal only a real change. The
 * mark that the tour was seen lives in the preferences, so it passes from one AppNavigation to the
 * next.
 */
#include "ShellTestSupport.h"
#include "app/shell/navigation/AppNavigation.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

class AppNavigationTest : public ::testing::Test {
protected:
    // Runs once before the first test, whereas googletest gives each test a new fixture and so
    // empty preferences.
    static void SetUpTestSuite() { testing::ensureGuiApplication(); }
    InMemoryPreferences preferences;
};

TEST_F(AppNavigationTest, TheTourOpensUntilItHasBeenSeenAndNeverUnderTest) {
    // Each line builds its own object, so the mark can reach the last one only through the store.
    // The second argument set to true keeps the tour shut although it is still unseen.
    EXPECT_TRUE(AppNavigation(preferences, false).showsWelcomeTour());
    EXPECT_FALSE(AppNavigation(preferences, true).showsWelcomeTour());
    AppNavigation(preferences, false).rememberTourSeen();
    EXPECT_FALSE(AppNavigation(preferences, false).showsWelcomeTour());
}

TEST_F(AppNavigationTest, OnlyAChangedValueIsPublished) {
    AppNavigation navigation(preferences, true);
    int screens = 0;
    int settings = 0;
    QObject::connect(&navigation, &AppNavigation::screenChanged, [&] { ++screens; });
    QObject::connect(&navigation, &AppNavigation::showsSettingsChanged, [&] { ++settings; });
    // One signal comes from three calls: "home" is already current, and "nowhere" is not a screen
    // and leaves "albums" in place.
    navigation.setScreen(QStringLiteral("home"));
    navigation.setScreen(QStringLiteral("albums"));
    navigation.setScreen(QStringLiteral("nowhere"));
    EXPECT_EQ(navigation.screen(), "albums");
    navigation.setShowsSettings(false);
    navigation.setShowsSettings(true);
    navigation.setShowsSettings(true);
    EXPECT_EQ(screens, 1);
    EXPECT_EQ(settings, 1);
}

TEST_F(AppNavigationTest, ScreensComeInSidebarOrderWithTheirFacts) {
    const QList<ScreenEntry> screens = AppNavigation::screens();
    ASSERT_EQ(screens.size(), 7);
    const ScreenEntry& texts = screens[2];
    EXPECT_EQ(texts.name, "customTexts");
    EXPECT_EQ(texts.title, "My Texts");
    EXPECT_EQ(texts.symbol, "doc.text");
    EXPECT_EQ(texts.shortcut, "Ctrl+3");
    EXPECT_EQ(texts.pageName, "CustomTextsPage");
    // The digit in a shortcut is not the position: the sixth screen has a letter and the seventh
    // has 5.
    EXPECT_EQ(screens[5].shortcut, "Ctrl+S");
    EXPECT_EQ(screens[6].shortcut, "Ctrl+5");
    // The views read the same entries, typed, and look one up by its name.
    const QVariantList items = AppNavigation(preferences, true).screenItems();
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[2].value<ScreenEntry>(), texts);
    EXPECT_EQ(AppNavigation::entry(QStringLiteral("customTexts")), texts);
    // An unknown name gives a default entry, not an error.
    EXPECT_EQ(AppNavigation::entry(QStringLiteral("noSuchScreen")), ScreenEntry{});
}

} // namespace
} // namespace keystrel
