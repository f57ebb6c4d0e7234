/*
 * Answers what the speed chart card needs to draw: whether there is a plot, which slot a selection
 * means, how wide the x axis is, and what the labels and the callout say. A slot's x position is
 * its place in slotList, and a slot without a speed keeps its place on the axis but can't be
 * picked. A selection goes through pickedSlot first, and the slot it yields is then handed to
 * speedCallout for its lines.
 */
#include "app/home/model/SpeedPlot.h"

#include "app/home/model/HomeFigures.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace keystrel {

bool showsSpeedPlot(const std::optional<SpeedChart>& chart) {
    return chart && std::any_of(chart->slotList.begin(), chart->slotList.end(),
                                [](const SpeedChart::Slot& slot) { return slot.wpm.has_value(); });
}

std::optional<SpeedChart::Slot> pickedSlot(const SpeedChart& chart, std::optional<int64_t> picked) {
    if (!picked) {
        return std::nullopt;
    }
    std::optional<SpeedChart::Slot> nearest;
    // Unsigned distances: a selection far outside the axis must not overflow.
    auto distance = [&](int64_t index) {
        return index > *picked ? static_cast<uint64_t>(index) - static_cast<uint64_t>(*picked)
                               : static_cast<uint64_t>(*picked) - static_cast<uint64_t>(index);
    };
    for (const SpeedChart::Slot& slot : chart.slotList) {
        // The strict comparison keeps the earlier slot on a tie: with measured slots 2 and 4 and a
        // selection of 3, both are 1 away and slot 2 stays.
        if (slot.wpm && (!nearest || distance(slot.index) < distance(nearest->index))) {
            nearest = slot;
        }
    }
    return nearest;
}

std::pair<double, double> speedPlotDomain(const SpeedChart& chart) {
    // The size becomes a double before 1 is taken off, so an empty list gives -1 instead of
    // wrapping. With no slot or one slot the axis runs from -0.4 to 1.4, with ten from -0.4 to
    // 9.4.
    const auto last = std::max<double>(static_cast<double>(chart.slotList.size()) - 1, 1);
    return {-0.4, last + 0.4};
}

std::optional<std::string> speedAxisLabel(const SpeedChart& chart, double value) {
    // The negated comparison also turns away NaN, which fails every comparison. All three checks
    // must come before the cast below, as they make the value a whole index inside the list.
    if (!(value >= 0) || value != std::floor(value) || value >= static_cast<double>(chart.slotList.size())) {
        return std::nullopt;
    }
    return chart.slotList[static_cast<std::size_t>(value)].label;
}

std::string slotSpeedText(const SpeedChart::Slot& slot, const HomeLocale& locale) {
    const int64_t wpm = roundedWhole(slot.wpm.value_or(0));
    return localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld WPM"),
                         {wholeText(locale.locale, wpm, false)}, wpm);
}

std::vector<std::string> speedCallout(const SpeedChart& chart, const SpeedChart::Slot& slot,
                                      const HomeLocale& locale) {
    std::vector<std::string> lines{slotSpeedText(slot, locale), slot.detail};
    // A single run is not called an average, so it has a sentence of its own.
    if (chart.range != SpeedRange::lastTenRuns) {
        lines.push_back(slot.runs == 1
                            ? locale.text(QT_TRANSLATE_NOOP("Home", "1 run"), 1)
                            : localizedText(locale, QT_TRANSLATE_N_NOOP("Home", "%lld runs, on average"),
                                            {wholeText(locale.locale, slot.runs, false)}, slot.runs));
    }
    return lines;
}

} // namespace keystrel
