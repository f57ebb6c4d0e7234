#pragma once

#include "app/home/model/HomeLocale.h"
#include "data/queries/Statistics.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// "Good morning", "Good afternoon" or "Good evening" by the hour of `now` in the user's zone.
[[nodiscard]] std::string timeGreeting(Date now, const HomeLocale& locale);

// When the user last practised, counted in the user's local days (not the statistics' UTC days).
[[nodiscard]] std::string greetingLine(const std::optional<HomeStats>& stats, Date now,
                                       const HomeLocale& locale);

// The eight coaching tips, in their order, translated for the locale.
[[nodiscard]] std::vector<std::string> homeTips(const HomeLocale& locale);

// A uniformly drawn index below `count` (which is at least 1).
using RandomIndex = std::function<std::size_t(std::size_t count)>;

[[nodiscard]] std::string randomTip(const std::vector<std::string>& tips, const RandomIndex& random);

// The tip after `current` in the catalogue, the first after the last; a text that is not in the catalogue
// gives a random tip.
[[nodiscard]] std::string nextTip(const std::vector<std::string>& tips, const std::string& current,
                                  const RandomIndex& random);

} // namespace keystrel
