#include "telemetry/GraphemeCut.h"

#include <memory>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

namespace keystrel {

std::string cutToGraphemes(std::string_view text, std::size_t limit) {
    // A cluster holds at least one byte, so a text no longer than the limit in bytes needs no break iterator.
    if (text.size() <= limit) {
        return std::string(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UText, decltype(&utext_close)> utf8(
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status), utext_close);
    std::unique_ptr<UBreakIterator, decltype(&ubrk_close)> clusters(
        ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), ubrk_close);
    ubrk_setUText(clusters.get(), utf8.get(), &status);
    if (U_FAILURE(status)) {
        // Without ICU fall back to whole code points, so that the result stays valid UTF-8.
        std::size_t cut = limit;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        return std::string(text.substr(0, cut));
    }
    int32_t boundary = ubrk_first(clusters.get());
    for (std::size_t count = 0; count < limit && boundary != UBRK_DONE; ++count) {
        boundary = ubrk_next(clusters.get());
    }
    if (boundary == UBRK_DONE) {
        return std::string(text);
    }
    return std::string(text.substr(0, static_cast<std::size_t>(boundary)));
}

} // namespace keystrel
