#pragma once

#include <cstdint>

namespace keystrel::rail {

// The space between two cards of a rail.
inline constexpr double cardSpacing = 16;
// More than this much hidden content on a side enables its chevron.
inline constexpr double hiddenSlack = 4;

// The whole cards that fit in `width`, at least 1; a card width of 0 or less counts as one card.
[[nodiscard]] std::int64_t visibleCount(double width, double cardWidth);

struct Flags {
    bool canScrollBack = false;
    bool canScrollForward = true;

    friend bool operator==(const Flags&, const Flags&) = default;
};

[[nodiscard]] Flags flagsAt(std::int64_t leadingIndex, std::int64_t visible, std::int64_t count);

// The leading card after a chevron step of `step` cards: never before the first card, never so far that
// fewer cards than fit remain. An empty rail does not move.
[[nodiscard]] std::int64_t steppedIndex(std::int64_t leadingIndex, std::int64_t step, std::int64_t count,
                                        std::int64_t visible);

// What the scroll view reports of its geometry.
struct ScrollMetrics {
    double offsetX = 0;
    double contentWidth = 0;
    double containerWidth = 0;

    friend bool operator==(const ScrollMetrics&, const ScrollMetrics&) = default;
};

struct Scrolled {
    Flags flags;
    std::int64_t leadingIndex = 0;

    friend bool operator==(const Scrolled&, const Scrolled&) = default;
};

// The chevrons follow the offsets; the leading card is the one nearest the offset, within the list.
[[nodiscard]] Scrolled applyScrollMetrics(const ScrollMetrics& metrics, double cardWidth, std::int64_t count,
                                          std::int64_t leadingIndex);

} // namespace keystrel::rail
