#pragma once

#include <cstdint>

namespace keystrel {

// Every request for reviews asks for this many.
inline constexpr int64_t reviewPageSize = 20;
inline constexpr int64_t longestReviewTitle = 120;
inline constexpr int64_t longestReviewText = 1000;

// A user may review an album once at least one twentieth of its steps is passed (1 of 20 does, 1 of 21 does
// not); never an album without steps.
[[nodiscard]] bool mayReview(int64_t passedSteps, int64_t steps);

// A saved rating is one to five stars.
[[nodiscard]] int64_t savedRating(int64_t rating);

// A star count as it is drawn: 0 to `maximum`.
[[nodiscard]] int64_t drawnStars(int64_t stars, int64_t maximum = 5);

} // namespace keystrel
