#pragma once

#include "data/queries/RaceHistory.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace keystrel {

// The race history's mode filter, offered in this order.
enum class RaceHistoryFilter { all, ranked, practice };

inline constexpr std::array allRaceHistoryFilters{RaceHistoryFilter::all, RaceHistoryFilter::ranked,
                                                  RaceHistoryFilter::practice};

[[nodiscard]] std::string_view rawValue(RaceHistoryFilter filter) noexcept;
[[nodiscard]] std::optional<RaceHistoryFilter> raceHistoryFilterFromRaw(std::string_view raw) noexcept;
// The English word, which is also the key of its translations: "All", "Ranked", "Practice".
[[nodiscard]] std::string_view title(RaceHistoryFilter filter) noexcept;

// The ranked flag of AppDatabase::raceHistory: none for all runs.
[[nodiscard]] std::optional<bool> rankedFlag(RaceHistoryFilter filter) noexcept;

// The entries the filter keeps, in their order.
[[nodiscard]] std::vector<RaceHistoryEntry> filtered(const std::vector<RaceHistoryEntry>& entries,
                                                     RaceHistoryFilter filter);

} // namespace keystrel
