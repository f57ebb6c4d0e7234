#pragma once

#include "app/progress/model/UserCalendar.h"
#include "core/TimeSpan.h"
#include "data/queries/RaceHistory.h"
#include "texts/CustomTextIssue.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace keystrel {

// One day of the tests-by-time-of-day card: the runs finished in each two-hour slot of a day of the
// user's own calendar, slot 0 being 00:00 to 01:59.
struct TrainingDay {
    static constexpr size_t slotCount = 12;

    Date day;
    std::array<int64_t, slotCount> counts{};
    TimeSpan total;
    int64_t runs = 0;

    // `summaries` are the runs that finished on the day that starts at `day`.
    [[nodiscard]] static TrainingDay build(Date day, const std::vector<RunSummary>& summaries,
                                           const UserCalendar& calendar);

    // "12-2 AM", "10 AM-12 PM" ...; `translate` gives the day periods "AM" and "PM" of the interface
    // language.
    [[nodiscard]] static std::string slotLabel(int slot, const MessageTranslator& translate = {});

    friend bool operator==(const TrainingDay&, const TrainingDay&) = default;
};

} // namespace keystrel
