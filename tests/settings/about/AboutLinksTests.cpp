#include "app/settings/about/AboutLinks.h"

#include <QVariantList>
#include <gtest/gtest.h>
#include <map>

namespace keystrel {
namespace {

AboutLinks::AddressReading addresses(std::map<std::string, QUrl> configured) {
    return [configured = std::move(configured)](std::string_view key) -> std::optional<QUrl> {
        const auto found = configured.find(std::string(key));
        return found == configured.end() ? std::nullopt : std::optional(found->second);
    };
}

QStringList titles(const AboutLinks& links) {
    QStringList list;
    for (const QVariant& item : links.map().value(QStringLiteral("items")).toList()) {
        list.append(item.toMap().value(QStringLiteral("title")).toString());
    }
    return list;
}

TEST(AboutLinks, LeavesOutEveryLinkThatIsNotConfiguredAndKeepsTheOrder) {
    const auto all = AboutLinks::configured(
        addresses({{"WebsiteURL", QUrl("https://keystrel.example")},
                   {"DeveloperURL", QUrl("https://developer.example")},
                   {"IssuesURL", QUrl("https://code.example/keystrel/issues")},
                   {"LinkedInURL", QUrl("https://network.example/keystrel")},
                   {"DiscordURL", QUrl("https://chat.example/invite")},
                   {"PrivacyPolicyURL", QUrl("https://keystrel.example/privacy-policy.html")},
                   {"TermsURL", QUrl("https://keystrel.example/terms-of-conditions.html")}}),
        std::nullopt);
    EXPECT_EQ(titles(all), (QStringList{"Keystrel Website", "Developer Website", "GitHub Issues", "LinkedIn",
                                        "Discord Server", "Privacy Policy", "Terms and Conditions"}));
    EXPECT_EQ(all.map().value("terms").toUrl(), QUrl("https://keystrel.example/terms-of-conditions.html"));

    const auto some = AboutLinks::configured(addresses({{"IssuesURL", QUrl("https://code.example/issues")},
                                                        {"TermsURL", QUrl("https://k.example/t")}}),
                                             std::nullopt);
    EXPECT_EQ(titles(some), (QStringList{"GitHub Issues", "Terms and Conditions"}));
    EXPECT_TRUE(some.map().value("privacyPolicy").toUrl().isEmpty());
}

TEST(AboutLinks, NamesTheDonationServiceAsConfiguredElseByItsHostAndOnlyWithAPage) {
    const auto named =
        AboutLinks::configured(addresses({{"DonationURL", QUrl("https://coffee.example/dev")}}),
                               QStringLiteral("  Buy Me a Coffee "));
    EXPECT_EQ(named.map().value("donationName"), "Buy Me a Coffee");
    EXPECT_EQ(named.map().value("donation").toUrl(), QUrl("https://coffee.example/dev"));

    const auto unnamed = AboutLinks::configured(
        addresses({{"DonationURL", QUrl("https://coffee.example/dev")}}), QStringLiteral(" "));
    EXPECT_EQ(unnamed.map().value("donationName"), "coffee.example");

    const auto without = AboutLinks::configured(addresses({}), QStringLiteral("Buy Me a Coffee"));
    EXPECT_TRUE(without.map().value("donation").toUrl().isEmpty());
    EXPECT_EQ(without.map().value("donationName"), "");
}

} // namespace
} // namespace keystrel
