/*
 * Accepts a text or URL as a web address only if it is valid, has a host and uses an allowed
 * scheme.
 */
#include "WebAddresses.h"

#include <QString>

namespace keystrel {

bool isWebURL(const QUrl& url, bool secureOnly) {
    const QString scheme = url.scheme().toLower();
    const bool allowedScheme =
        scheme == QLatin1String("https") || (!secureOnly && scheme == QLatin1String("http"));
    return url.isValid() && allowedScheme && !url.host().isEmpty();
}

std::optional<QUrl> webAddress(const std::optional<std::string>& text, bool secureOnly) {
    if (!text) {
        return std::nullopt;
    }
    // Strict parsing makes a malformed address invalid instead of repairing it, so the check below
    // refuses it.
    QUrl url(QString::fromStdString(*text).trimmed(), QUrl::StrictMode);
    if (!isWebURL(url, secureOnly)) {
        return std::nullopt;
    }
    return url;
}

} // namespace keystrel
