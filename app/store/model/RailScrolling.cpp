/*
 * Works out how many cards of a rail fit, where a step lands and which chevrons are enabled.
 * flagsAt judges by card index, while applyScrollMetrics judges by the reported offsets and
 * derives the leading card from them.
 */
#include "RailScrolling.h"

#include <algorithm>
#include <cmath>

namespace keystrel::rail {

std::int64_t visibleCount(double width, double cardWidth) {
    if (!(cardWidth > 0)) {
        return 1;
    }
    // A row has one gap fewer than cards, hence the extra spacing: width 640 with cards of 200
    // gives 656 / 216, so 3 fit.
    const double fits = (width + cardSpacing) / (cardWidth + cardSpacing);
    // Negated so that a NaN also ends as 1.
    if (!(fits >= 1)) {
        return 1;
    }
    // An infinite width fits every card there could be.
    return fits >= 9.0e18 ? INT64_MAX : static_cast<std::int64_t>(fits);
}

Flags flagsAt(std::int64_t leadingIndex, std::int64_t visible, std::int64_t count) {
    return {leadingIndex > 0, leadingIndex < count - visible};
}

std::int64_t steppedIndex(std::int64_t leadingIndex, std::int64_t step, std::int64_t count,
                          std::int64_t visible) {
    if (count <= 0) {
        return leadingIndex;
    }
    // With 10 cards and 3 visible the last start is 7, so a step of 3 from 6 stops there.
    const std::int64_t last = count - std::min(visible, count);
    return std::min(std::max<std::int64_t>(0, last), std::max<std::int64_t>(0, leadingIndex + step));
}

Scrolled applyScrollMetrics(const ScrollMetrics& metrics, double cardWidth, std::int64_t count,
                            std::int64_t leadingIndex) {
    Scrolled scrolled{{metrics.offsetX > hiddenSlack,
                       metrics.offsetX + metrics.containerWidth < metrics.contentWidth - hiddenSlack},
                      leadingIndex};
    const double stride = cardWidth + cardSpacing;
    if (stride > 0 && std::isfinite(metrics.offsetX)) {
        const double nearest = std::round(metrics.offsetX / stride);
        const auto highest = static_cast<double>(std::max<std::int64_t>(0, count - 1));
        // Limited before the cast, so a huge offset cannot overflow the integer.
        scrolled.leadingIndex = static_cast<std::int64_t>(std::min(highest, std::max(0.0, nearest)));
    }
    return scrolled;
}

} // namespace keystrel::rail
