#pragma once

#include "api/albums/AlbumPreview.h"
#include "data/db/Date.h"
#include "data/records/Album.h"
#include "data/records/TypingText.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace keystrel {

// The one error of the albums area's own rules: a downloaded album that Keystrel will not keep. Nothing of
// it is stored.
class AlbumDownloadRefused : public std::runtime_error {
public:
    enum class Reason {
        // The answer contradicts itself or carries a bound that cannot be stored.
        malformed,
        // None of its texts is one Keystrel can practise (another language, single words).
        noPractisableTexts,
    };

    AlbumDownloadRefused(Reason reason, const std::string& what)
        : std::runtime_error(what), reason_(reason) {}

    [[nodiscard]] Reason reason() const noexcept { return reason_; }

private:
    Reason reason_;
};

// The records that keep a downloaded album: the album and its practisable texts in step order.
struct KeptRecords {
    Album album;
    std::vector<TypingText> texts;
};

// Builds the records of a download: the album from its metadata, and each text in the built-in
// `languageCodes` that is not a single-word text, ordered by sequence (the service's order among equal
// sequences), with its place and its pass conditions (none when every bound is zero or less).
[[nodiscard]] KeptRecords makeKeptRecords(const AlbumDownload& download,
                                          const std::set<std::string, std::less<>>& languageCodes, Date now);

// The records of a download after checking it, as the album page keeps them. Throws AlbumDownloadRefused
// when the download is not of `albumID`, repeats a text id, has a text without a body or a pass bound that
// is not finite or not a percentage, or leaves no text to practise.
[[nodiscard]] KeptRecords checkedKeptRecords(const AlbumDownload& download, const Uuid& albumID,
                                             const std::set<std::string, std::less<>>& languageCodes,
                                             Date now);

} // namespace keystrel
