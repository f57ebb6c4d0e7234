#pragma once

#include <cstddef>
#include <optional>

namespace keystrel {

// The pages of a shelf card: three rows in one column on a narrow card, six in two columns from 704
// points on (the card's outer width).
namespace shelf {

inline constexpr double wideWidth = 704;
inline constexpr int rowsPerColumn = 3;

[[nodiscard]] int columnCount(double width);
[[nodiscard]] int pageSize(double width);
// At least 1, also for an empty shelf.
[[nodiscard]] int pageCount(std::size_t entries, double width);
// The position in the whole list of the entry in column `column`, row `row` of `page`; none for an empty
// slot. Columns fill top to bottom before the next one starts.
[[nodiscard]] std::optional<std::size_t> entryAt(int page, int column, int row, std::size_t entries,
                                                 double width);

struct PageState {
    int page = 0;
    // The last change went to a higher page; a new page slides in from the trailing side.
    bool forward = true;

    friend bool operator==(const PageState&, const PageState&) = default;
};

// A page the dots asked for; none when it is the page shown or outside the pages, which changes nothing.
[[nodiscard]] std::optional<PageState> selectPage(const PageState& state, int wanted, int pageCount);
// After the page count changed: the page shown, or the new last one.
[[nodiscard]] int clampedPage(int page, int pageCount);

} // namespace shelf
} // namespace keystrel
