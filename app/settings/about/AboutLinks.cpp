#include "AboutLinks.h"

#include <QCoreApplication>
#include <QVariantList>

namespace keystrel {

AboutLinks AboutLinks::configured(const AddressReading& address, const std::optional<QString>& donationName) {
    AboutLinks links;
    links.privacyPolicyURL = address(privacyPolicyKey);
    links.termsURL = address(termsKey);
    links.donationURL = address(donationKey);
    if (links.donationURL) {
        const QString name = donationName.value_or(QString()).trimmed();
        links.donationName = name.isEmpty() ? links.donationURL->host() : name;
    }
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

QVariantMap AboutLinks::map() const {
    QVariantList list;
    for (const Item& item : items) {
        list.append(
            QVariantMap{{QStringLiteral("title"), QCoreApplication::translate("AboutLinks", item.title)},
                        {QStringLiteral("url"), item.url}});
    }
    return {{QStringLiteral("items"), list},
            {QStringLiteral("privacyPolicy"), privacyPolicyURL.value_or(QUrl())},
            {QStringLiteral("terms"), termsURL.value_or(QUrl())},
            {QStringLiteral("donation"), donationURL.value_or(QUrl())},
            {QStringLiteral("donationName"), donationName}};
}

} // namespace keystrel
