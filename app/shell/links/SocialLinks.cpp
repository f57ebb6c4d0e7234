/*
 * Turns configured addresses into sidebar links: each table row's key is looked up through the
 * caller's reader, and rows whose address webAddress accepts become links, which socialLinkItems
 * wraps for QML.
 */
#include "SocialLinks.h"

#include "app/support/WebAddresses.h"

namespace keystrel {

std::vector<SocialLink> configuredSocialLinks(const SecretReading& secret) {
    struct Entry {
        const char* name;
        const char* asset;
        std::string_view key;
    };
    // The row order is the display order. The key must match the one in the secrets file.
    static constexpr Entry entries[] = {
        {"Discord", "SocialMedia/discord", "DiscordURL"},
        {"Instagram", "SocialMedia/instagram", "InstagramURL"},
        {"YouTube", "SocialMedia/youtube", "YouTubeURL"},
        {"X", "SocialMedia/twitter", "XURL"},
    };
    std::vector<SocialLink> links;
    for (const Entry& entry : entries) {
        if (auto url = webAddress(secret(entry.key), true)) {
            links.push_back({QString::fromUtf8(entry.name), QString::fromUtf8(entry.asset), *url});
        }
    }
    return links;
}

QVariantList socialLinkItems(const std::vector<SocialLink>& links) {
    QVariantList items;
    for (const SocialLink& link : links) {
        items.append(QVariant::fromValue(link));
    }
    return items;
}

} // namespace keystrel
