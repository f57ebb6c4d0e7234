#pragma once

namespace keystrel::ui {

// The pixels across a picture drawn `points` wide at a display `scale`, rounded up to a multiple of 64 so
// that nearby sizes share one decoded copy. A scale below 1 counts as 1; a length that is not finite or
// not positive gives 0.
[[nodiscard]] long long pixelBucket(double points, double scale);

} // namespace keystrel::ui
