#pragma once

#include <QString>
#include <QUrl>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The community pages the sidebar links to (Discord, Instagram, YouTube, X), each configured in the
// secrets file under its key ("DiscordURL", "InstagramURL", "YouTubeURL", "XURL"). Only https addresses
// with a host count; a page that is not configured has no button.
struct SocialLink {
    QString name;
    // The picture's resource name ("SocialMedia/discord").
    QString asset;
    QUrl url;
};

using SecretReading = std::function<std::optional<std::string>(std::string_view key)>;

// In the fixed order Discord, Instagram, YouTube, X; missing ones left out.
[[nodiscard]] std::vector<SocialLink> configuredSocialLinks(const SecretReading& secret);

// One map per link: name, asset and url.
[[nodiscard]] QVariantList socialLinkMaps(const std::vector<SocialLink>& links);

} // namespace keystrel
