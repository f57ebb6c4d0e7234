/*
 * Checks which links the about page offers for a given configuration. A map stands in for the
 * configured addresses and is read through a function from key to address, the form AboutLinks
 * asks for. Links without an address disappear, the rest keep a fixed order, and the donation
 * service has its own rule for its name.
 */
#include "app/settings/about/AboutLinks.h"

#include <gtest/gtest.h>
#include <map>

namespace keystrel {
namespace {

AboutLinks::AddressReading addresses(std::map<std::string, QUrl> configured) {
    // The map is moved into the returned function, which therefore owns it and can outlive this
    // call.
    return [configured = std::move(configured)](std::string_view key) -> std::optional<QUrl> {
        // The map is keyed by std::string and its plain ordering cannot search by string_view, so
        // the key is copied into a string.
        const auto found = configured.find(std::string(key));
        // A missing key gives no value, which is distinct from a configured but empty address.
        return found == configured.end() ? std::nullopt : std::optional(found->second);
    };
}

QStringList titles(const AboutLinks& links) {
    QStringList list;
    for (const AboutLink& link : links.links()) {
        list.append(link.translatedTitle());
    }
    return list;
}

TEST(AboutLinks, LeavesOutEveryLinkThatIsNotConfiguredAndKeepsTheOrder) {
    // The map sorts its keys, so the order expected below comes from AboutLinks and not from the
    // order written here.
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
    EXPECT_EQ(all.terms(), QUrl("https://keystrel.example/terms-of-conditions.html"));

    const auto some = AboutLinks::configured(addresses({{"IssuesURL", QUrl("https://code.example/issues")},
                                                        {"TermsURL", QUrl("https://k.example/t")}}),
                                             std::nullopt);
    EXPECT_EQ(titles(some), (QStringList{"GitHub Issues", "Terms and Conditions"}));
    // A link that is not configured reads as an empty address through its own accessor.
    EXPECT_TRUE(some.privacyPolicy().isEmpty());
}

TEST(AboutLinks, NamesTheDonationServiceAsConfiguredElseByItsHostAndOnlyWithAPage) {
    const auto named =
        AboutLinks::configured(addresses({{"DonationURL", QUrl("https://coffee.example/dev")}}),
                               QStringLiteral("  Buy Me a Coffee "));
    // Spaces around the configured name are trimmed.
    EXPECT_EQ(named.donationName, "Buy Me a Coffee");
    EXPECT_EQ(named.donation(), QUrl("https://coffee.example/dev"));

    const auto unnamed = AboutLinks::configured(
        addresses({{"DonationURL", QUrl("https://coffee.example/dev")}}), QStringLiteral(" "));
    // A name of spaces only counts as missing, and the host of the donation address takes its
    // place.
    EXPECT_EQ(unnamed.donationName, "coffee.example");

    const auto without = AboutLinks::configured(addresses({}), QStringLiteral("Buy Me a Coffee"));
    EXPECT_TRUE(without.donation().isEmpty());
    // Without a donation page the configured name is dropped too, so no name appears without a
    // link.
    EXPECT_EQ(without.donationName, "");
}

} // namespace
} // namespace keystrel
