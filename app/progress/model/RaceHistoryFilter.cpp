/*
 * Maps each filter to its stored word, its title and the flag a query takes, and applies the same
 * rule to entries already in memory. The flag is the single place where a filter gets its meaning,
 * so a query and an in-memory pass select alike.
 */
#include "app/progress/model/RaceHistoryFilter.h"

#include "core/TranslationMarks.h"

namespace keystrel {

std::string_view rawValue(RaceHistoryFilter filter) noexcept {
    switch (filter) {
    case RaceHistoryFilter::all:
        return "all";
    case RaceHistoryFilter::ranked:
        return "ranked";
    case RaceHistoryFilter::practice:
        return "practice";
    }
    return {};
}

std::optional<RaceHistoryFilter> raceHistoryFilterFromRaw(std::string_view raw) noexcept {
    // Searches through rawValue, so the two directions cannot drift apart; a filter missing from
    // allRaceHistoryFilters would never be read back.
    for (const RaceHistoryFilter filter : allRaceHistoryFilters) {
        if (rawValue(filter) == raw) {
            return filter;
        }
    }
    return std::nullopt;
}

std::string_view title(RaceHistoryFilter filter) noexcept {
    switch (filter) {
    case RaceHistoryFilter::all:
        return QT_TRANSLATE_NOOP("ProgressModel", "All");
    case RaceHistoryFilter::ranked:
        return QT_TRANSLATE_NOOP("ProgressModel", "Ranked");
    case RaceHistoryFilter::practice:
        return QT_TRANSLATE_NOOP("ProgressModel", "Practice");
    }
    return {};
}

std::optional<bool> rankedFlag(RaceHistoryFilter filter) noexcept {
    switch (filter) {
    case RaceHistoryFilter::all:
        return std::nullopt;
    case RaceHistoryFilter::ranked:
        return true;
    case RaceHistoryFilter::practice:
        return false;
    }
    return std::nullopt;
}

std::vector<RaceHistoryEntry> filtered(const std::vector<RaceHistoryEntry>& entries,
                                       RaceHistoryFilter filter) {
    const auto ranked = rankedFlag(filter);
    if (!ranked) {
        return entries;
    }
    std::vector<RaceHistoryEntry> kept;
    for (const RaceHistoryEntry& entry : entries) {
        // The flag and isOffline are opposites: ranked gives true and keeps runs with isOffline
        // false, practice gives false and keeps those with true.
        if (entry.isOffline != *ranked) {
            kept.push_back(entry);
        }
    }
    return kept;
}

} // namespace keystrel
