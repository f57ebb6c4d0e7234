/*
 * Covers two kinds of configured data: web addresses, which must be https before the updater or a
 * community button uses them, and the shortcut sections as the shell lists them. The social links
 * run from a key lookup through filtered links to the list items that the interface receives.
 */
#include "ShellTestSupport.h"
#include "app/shell/links/SocialLinks.h"
#include "app/shell/shortcuts/ShortcutCatalogue.h"
#include "app/shell/updates/AppUpdater.h"
#include "app/support/WebAddresses.h"

#include <gtest/gtest.h>
#include <map>

namespace keystrel {
namespace {

TEST(WebAddresses, ConfiguredPagesMustBeSecure) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases{
        {"https://discord.gg/keystrel", true}, {" https://keystrel.com/releases.json\n", true},
        {"http://keystrel.com", false},        {"https://", false},
        {"ftp://keystrel.com", false},         {std::nullopt, false},
    };
    for (const auto& [text, usable] : cases) {
        EXPECT_EQ(AppUpdater::feedAddress(text).has_value(), usable) << text.value_or("none");
    }
    // With false as second argument plain http passes, so the demand for https comes from the
    // caller.
    EXPECT_TRUE(webAddress("http://keystrel.com", false).has_value());
}

TEST(WebAddresses, OnlyConfiguredSecureCommunityPagesGetAButton) {
    const std::map<std::string, std::string, std::less<>> secrets{
        {"XURL", "https://x.com/keystrel"},
        {"InstagramURL", "http://instagram.com/keystrel"},
        {"DiscordURL", "https://discord.gg/keystrel"},
    };
    // The callee can only ask for one key at a time, so the order of the links is its own and not
    // the map's.
    const auto links = configuredSocialLinks([&](std::string_view key) -> std::optional<std::string> {
        auto found = secrets.find(key);
        return found == secrets.end() ? std::nullopt : std::optional(found->second);
    });
    // Three addresses are configured, but the Instagram one is plain http and drops out.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].name, "Discord");
    EXPECT_EQ(links[1].name, "X");
    // The asset keeps its own name, which cannot be derived from the link's name "X".
    EXPECT_EQ(links[1].asset, "SocialMedia/twitter");
    const QVariantList items = socialLinkItems(links);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].value<SocialLink>().url, QUrl("https://x.com/keystrel"));
}

TEST(ShortcutCatalogue, SectionsFollowTheCatalogue) {
    testing::ensureGuiApplication();
    const QVariantList sections = ShortcutCatalogue::sections();
    ASSERT_EQ(sections.size(), 3);
    std::vector<qsizetype> sizes;
    for (const QVariant& section : sections) {
        sizes.push_back(section.value<ShortcutSection>().rows.size());
    }
    // Compared as one list, so a failure shows all section sizes at once.
    EXPECT_EQ(sizes, (std::vector<qsizetype>{7, 7, 2}));
    EXPECT_EQ(sections[1].value<ShortcutSection>().title, "Screens");
    // Rows are addressed by position: a shortcut inserted ahead of the third row breaks the checks
    // below as well as the sizes above.
    const auto switchMode = sections[0].value<ShortcutSection>().rows[2].value<ShortcutRow>();
    EXPECT_EQ(switchMode.name, "switchMode");
    EXPECT_EQ(switchMode.title, "Switch Practice / Ranked");
    EXPECT_EQ(switchMode.keys, "Ctrl+Shift+M");
    EXPECT_EQ(ShortcutCatalogue::sequence(QStringLiteral("albumsScreen")), "Ctrl+S");
    EXPECT_TRUE(ShortcutCatalogue::sequence(QStringLiteral("print")).isEmpty());
}

} // namespace
} // namespace keystrel
