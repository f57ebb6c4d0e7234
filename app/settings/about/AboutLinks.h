#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace keystrel {

// One link of the about section.
class AboutLink {
    Q_GADGET
    QML_VALUE_TYPE(aboutLink)
    QML_UNCREATABLE("made by AboutLinks")
    Q_PROPERTY(QString title READ translatedTitle CONSTANT)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)

public:
    // In the interface language.
    [[nodiscard]] QString translatedTitle() const;

    friend bool operator==(const AboutLink&, const AboutLink&) = default;

    // Untranslated.
    const char* title = nullptr;
    QUrl url;
};

// The about section's links and the three pages that other screens reuse (the donation page of the support
// row, the privacy policy and terms of the sign-in sheet). Every address is configuration of the product,
// read from the secrets file; one that is not configured leaves its link out, and the support row goes
// without a donation page.
class AboutLinks {
    Q_GADGET
    QML_VALUE_TYPE(aboutLinks)
    QML_UNCREATABLE("made at start-up")
    Q_PROPERTY(QList<keystrel::AboutLink> items READ links CONSTANT)
    // An address that is not configured is an empty URL.
    Q_PROPERTY(QUrl privacyPolicy READ privacyPolicy CONSTANT)
    Q_PROPERTY(QUrl terms READ terms CONSTANT)
    Q_PROPERTY(QUrl donation READ donation CONSTANT)
    Q_PROPERTY(QString donationName MEMBER donationName CONSTANT)

public:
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

    [[nodiscard]] QList<AboutLink> links() const { return {items.begin(), items.end()}; }
    [[nodiscard]] QUrl privacyPolicy() const { return privacyPolicyURL.value_or(QUrl()); }
    [[nodiscard]] QUrl terms() const { return termsURL.value_or(QUrl()); }
    [[nodiscard]] QUrl donation() const { return donationURL.value_or(QUrl()); }

    friend bool operator==(const AboutLinks&, const AboutLinks&) = default;

    // In order.
    std::vector<AboutLink> items;
    std::optional<QUrl> privacyPolicyURL;
    std::optional<QUrl> termsURL;
    std::optional<QUrl> donationURL;
    QString donationName;
};

} // namespace keystrel
