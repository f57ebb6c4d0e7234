#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace keystrel {

// The about section's links and the three pages that other screens reuse (the donation page of the support
// row, the privacy policy and terms of the sign-in sheet). Every address is configuration of the product,
// read from the secrets file; one that is not configured leaves its link out, and the support row goes
// without a donation page.
struct AboutLinks {
    struct Item {
        // Untranslated; `map` gives it in the interface language.
        const char* title;
        QUrl url;
    };

    // Each link's key in the secrets file, in the order of the list.
    static constexpr std::string_view websiteKey = "WebsiteURL";
    static constexpr std::string_view developerKey = "DeveloperURL";
    static constexpr std::string_view issuesKey = "IssuesURL";
    static constexpr std::string_view linkedInKey = "LinkedInURL";
    static constexpr std::string_view discordKey = "DiscordURL";
    static constexpr std::string_view privacyPolicyKey = "PrivacyPolicyURL";
    static constexpr std::string_view termsKey = "TermsURL";
    static constexpr std::string_view donationKey = "DonationURL";
    // The donation service's name, which the support row shows.
    static constexpr std::string_view donationNameKey = "DonationServiceName";

    // The web address configured under a key, already checked (https with a host), or none.
    using AddressReading = std::function<std::optional<QUrl>(std::string_view key)>;

    // `donationName` falls back to the donation page's host.
    [[nodiscard]] static AboutLinks configured(const AddressReading& address,
                                               const std::optional<QString>& donationName);

    // items (title and url each, in order), privacyPolicy, terms, donation and donationName; an address that
    // is not configured is an empty URL.
    [[nodiscard]] QVariantMap map() const;

    std::vector<Item> items;
    std::optional<QUrl> privacyPolicyURL;
    std::optional<QUrl> termsURL;
    std::optional<QUrl> donationURL;
    QString donationName;
};

} // namespace keystrel
