/*
 * Builds the list of links from a lookup function and hands out their titles in the interface
 * language. The lookup is called once per key; the privacy, terms and donation addresses are also
 * kept on their own, and the donation page is not in the list.
 */
#include "AboutLinks.h"

#include <QCoreApplication>

namespace keystrel {

QString AboutLink::translatedTitle() const {
    // The context must match the one in the QT_TRANSLATE_NOOP entries below, or the lookup finds
    // no translation.
    return QCoreApplication::translate("AboutLinks", title);
}

AboutLinks AboutLinks::configured(const AddressReading& address, const std::optional<QString>& donationName) {
    AboutLinks links;
    links.privacyPolicyURL = address(privacyPolicyKey);
    links.termsURL = address(termsKey);
    links.donationURL = address(donationKey);
    if (links.donationURL) {
        // A name of spaces alone trims to empty and so counts as missing.
        const QString name = donationName.value_or(QString()).trimmed();
        links.donationName = name.isEmpty() ? links.donationURL->host() : name;
    }
    // The macro only marks the literals for extraction and leaves them untranslated; translation
    // waits until a title is read. The order of the rows is the order shown.
    const std::pair<const char*, std::optional<QUrl>> entries[] = {
        {QT_TRANSLATE_NOOP("AboutLinks", "Keystrel Website"), address(websiteKey)},
        {QT_TRANSLATE_NOOP("AboutLinks", "Developer Website"), address(developerKey)},
        {QT_TRANSLATE_NOOP("AboutLinks", "GitHub Issues"), address(issuesKey)},
        {QT_TRANSLATE_NOOP("AboutLinks", "LinkedIn"), address(linkedInKey)},
        {QT_TRANSLATE_NOOP("AboutLinks", "Discord Server"), address(discordKey)},
        {QT_TRANSLATE_NOOP("AboutLinks", "Privacy Policy"), links.privacyPolicyURL},
        {QT_TRANSLATE_NOOP("AboutLinks", "Terms and Conditions"), links.termsURL},
    };
    for (const auto& [title, url] : entries) {
        if (url) {
            links.items.push_back({title, *url});
        }
    }
    return links;
}

} // namespace keystrel
