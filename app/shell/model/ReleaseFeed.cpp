/*
 * Decodes the release feed, checking size, JSON shape and version in turn, so a returned feed has
 * a version that can be compared.
 */
#include "app/shell/model/ReleaseFeed.h"

#include "app/settings/model/AppVersion.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

namespace keystrel {

ReleaseFeed ReleaseFeed::decode(std::string_view document) {
    // Checked before parsing, so an oversized document costs no parse; exactly 65536 bytes still
    // passes.
    if (document.size() > maxBytes) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, "the release feed is larger than 64 KiB");
    }
    const auto json = parseDocument(document, "the release feed");
    requireObject(json, "the release feed");
    ReleaseFeed feed{stringMember(json, "version"), stringMember(json, "downloadPage")};
    // Only whether the comparison has a result matters here, not which way it goes.
    if (!isNewerVersion(feed.version, "0").has_value()) {
        throw DecodingError(DecodingError::Kind::dataCorrupted,
                            "the release feed's version \"" + feed.version + "\" is no release number");
    }
    return feed;
}

} // namespace keystrel
