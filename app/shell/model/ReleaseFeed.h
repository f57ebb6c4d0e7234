#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// The release feed the updater reads: a small JSON object naming the newest release and the page where it
// can be downloaded, {"version": "1.2.0", "downloadPage": "https://…"}.
struct ReleaseFeed {
    static constexpr std::size_t maxBytes = 64 * 1024;

    std::string version;
    std::string downloadPage;

    // Throws DecodingError for a document that is not such an object or whose version is no release
    // number. The download page is checked where it is opened.
    [[nodiscard]] static ReleaseFeed decode(std::string_view document);
};

} // namespace keystrel
