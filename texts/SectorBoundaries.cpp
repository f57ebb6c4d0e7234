/*
 * Splits a text into sectors of nearly equal length and returns the offsets between them. The end
 * of the last sector is left out, as it is the length of the text.
 */
#include "texts/SectorBoundaries.h"

#include "core/Utf16.h"
#include "texts/UnicodeText.h"

#include <algorithm>

namespace keystrel::SectorBoundaries {

std::vector<int64_t> compute(std::u16string_view text) {
    if (isBlank(text)) {
        return {};
    }
    const auto length = static_cast<int64_t>(text.size());
    // The count grows without a gap: 399 units give 3 sectors, 400 give 4, and 600 or more give 6.
    const int64_t sectors = length < 400 ? 3 : std::min<int64_t>(length / 100, 6);
    const int64_t size = length / sectors;
    const int64_t extra = length % sectors;
    std::vector<int64_t> ends;
    ends.reserve(static_cast<size_t>(sectors - 1));
    int64_t end = 0;
    for (int64_t sector = 0; sector < sectors - 1; ++sector) {
        // The first sectors take one unit each of the remainder: 100 units in 3 sectors give the
        // ends 34 and 67, leaving 33 for the last.
        end += size + (sector < extra ? 1 : 0);
        ends.push_back(end);
    }
    return ends;
}

std::vector<int64_t> compute(std::string_view text) {
    return compute(std::u16string_view(toUnits(text)));
}

} // namespace keystrel::SectorBoundaries
