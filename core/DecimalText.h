#pragma once

#include <string>

namespace keystrel {

// The shortest decimal text that reads back to the same value. A finite value always has a point or an
// exponent ("2.0", "54.3", "1e+30"), so that it never reads back as an integer; NaN and the infinities are
// "nan", "inf" and "-inf".
[[nodiscard]] std::string shortestDecimalText(float value);
[[nodiscard]] std::string shortestDecimalText(double value);

} // namespace keystrel
