#pragma once

namespace keystrel {

// Where the announcement carousel stands: the page asked for and the direction it turns in.
struct CarouselPosition {
    int index = 0;
    bool isReversing = false;
    bool operator==(const CarouselPosition&) const = default;
};

// The page drawn: the asked-for page when the list has it, else the first.
[[nodiscard]] int shownCarouselIndex(int index, int count);

// The automatic turn, back and forth: 0, 1, …, n − 1, n − 2, …, 0, 1, … It starts from the stored index,
// which may lie past the end of a list that shrank. Fewer than two pages do not turn.
[[nodiscard]] CarouselPosition advanceCarousel(CarouselPosition position, int count);

// A page chosen by its dot; choosing a lower page than the one drawn turns the direction backwards.
[[nodiscard]] CarouselPosition selectCarouselPage(CarouselPosition position, int target, int count);

} // namespace keystrel
