#pragma once

#include "app/home/model/HomeLocale.h"

#include <optional>
#include <string>
#include <vector>

namespace keystrel {

// The ranked chamber of the launchpad by whether a race can start, the service is reachable and the account
// has to sign in again. Names of symbols are the kit's icon names.
struct RankedChamber {
    bool isEnabled = false;
    std::optional<std::string> badgeIcon;
    std::string subtitle;
    std::string buttonTitle;
    std::string buttonSymbol;

    [[nodiscard]] static RankedChamber of(bool canStartRanked, bool isOnline, bool needsSignIn,
                                          const HomeLocale& locale);

    friend bool operator==(const RankedChamber&, const RankedChamber&) = default;
};

// The practice chamber's subtitle from the names of the active practice settings, already translated and
// gathered in the order text length, starting lights, sticky, ignore casing, no symbols: the first three
// joined by a middle dot, or an invitation when none is on.
[[nodiscard]] std::string trainingSummary(const std::vector<std::string>& activeSettings,
                                          const HomeLocale& locale);

} // namespace keystrel
