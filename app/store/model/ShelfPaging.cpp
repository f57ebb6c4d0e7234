/*
 * Splits a flat list into pages sized by the card's width, maps a slot on a page back to a list
 * position, and checks page changes. A new width can change the page count, and clampedPage then
 * brings a kept page back into range.
 */
#include "ShelfPaging.h"

#include <algorithm>

namespace keystrel::shelf {

int columnCount(double width) {
    return width >= wideWidth ? 2 : 1;
}

int pageSize(double width) {
    return columnCount(width) * rowsPerColumn;
}

int pageCount(std::size_t entries, double width) {
    const auto size = static_cast<std::size_t>(pageSize(width));
    // Rounds up: 7 entries at 3 a page give 9 / 3 = 3 pages.
    return std::max(1, static_cast<int>((entries + size - 1) / size));
}

std::optional<std::size_t> entryAt(int page, int column, int row, std::size_t entries, double width) {
    if (page < 0 || column < 0 || column >= columnCount(width) || row < 0 || row >= rowsPerColumn) {
        return std::nullopt;
    }
    // On a wide card, page 1, column 1, row 0 is 6 + 3 = position 9.
    const std::size_t position = static_cast<std::size_t>(page) * static_cast<std::size_t>(pageSize(width)) +
                                 static_cast<std::size_t>(column * rowsPerColumn + row);
    if (position >= entries) {
        return std::nullopt;
    }
    return position;
}

std::optional<PageState> selectPage(const PageState& state, int wanted, int pageCount) {
    if (wanted == state.page || wanted < 0 || wanted >= pageCount) {
        return std::nullopt;
    }
    return PageState{wanted, state.page < wanted};
}

int clampedPage(int page, int pageCount) {
    return std::max(0, std::min(page, pageCount - 1));
}

} // namespace keystrel::shelf
