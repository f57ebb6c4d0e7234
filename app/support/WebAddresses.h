#pragma once

#include <QUrl>
#include <optional>
#include <string>

namespace keystrel {

// Whether the URL is a web address with a host: https, or also http unless `secureOnly`.
[[nodiscard]] bool isWebURL(const QUrl& url, bool secureOnly);

// The trimmed text as such a web address; none for any other text. Addresses that come from the service or
// the configuration are opened only through here.
[[nodiscard]] std::optional<QUrl> webAddress(const std::optional<std::string>& text, bool secureOnly);

} // namespace keystrel
