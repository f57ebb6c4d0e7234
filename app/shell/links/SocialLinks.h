#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The community pages the sidebar links to (Discord, Instagram, YouTube, X), each configured in the
// secrets file under its key ("DiscordURL", "InstagramURL", "YouTubeURL", "XURL"). Only https addresses
// with a host count; a page that is not configured has no button.
class SocialLink {
    Q_GADGET
    QML_VALUE_TYPE(socialLink)
    QML_UNCREATABLE("read from the configuration")

    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString asset MEMBER asset CONSTANT)
    Q_PROPERTY(QUrl url MEMBER url CONSTANT)

public:
    QString name;
    // The picture's resource name ("SocialMedia/discord").
    QString asset;
    QUrl url;
};

using SecretReading = std::function<std::optional<std::string>(std::string_view key)>;

// In the fixed order Discord, Instagram, YouTube, X; missing ones left out.
[[nodiscard]] std::vector<SocialLink> configuredSocialLinks(const SecretReading& secret);

// Each link a socialLink, for the views.
[[nodiscard]] QVariantList socialLinkItems(const std::vector<SocialLink>& links);

} // namespace keystrel
