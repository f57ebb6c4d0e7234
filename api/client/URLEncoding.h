#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// One path segment from a value: every byte but A-Z a-z 0-9 "-" "_" "~" is percent-encoded, so that a value
// can neither add a segment ("/"), step out of one (".."), nor start the query ("?") or fragment ("#").
[[nodiscard]] std::string percentEncodedPathSegment(std::string_view value);

// A request path as given ("api/v1/albums/<segment>/acquire"): its "/" separators and escapes are kept, and
// every byte that a URL path cannot hold is percent-encoded.
[[nodiscard]] std::string percentEncodedPath(std::string_view path);

// A query name or value: what the URL query rules require, and also "+" "&" "=" "#" "%", so that a value
// such as a base64 continuation token or "rock & roll" arrives as it was sent.
[[nodiscard]] std::string percentEncodedQueryComponent(std::string_view text);

} // namespace keystrel
