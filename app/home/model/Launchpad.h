#pragma once

#include "app/home/model/HomeLocale.h"
#include "app/practice/model/PracticeOptions.h"

#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Why the service's parts of the page are out of reach: no network, a service that does not answer, or a
// copy of Keystrel that has no service at all. Named "network", "server" and "noService" for the views.
enum class OfflineReason { network, server, noService };

// The reason of that name; the network for any other name.
[[nodiscard]] OfflineReason offlineReasonNamed(std::string_view name);

// The ranked chamber of the launchpad by whether a race can start, the service is reachable (and why not)
// and the account has to sign in again. Names of symbols are the kit's icon names.
struct RankedChamber {
    bool isEnabled = false;
    std::optional<std::string> badgeIcon;
    std::string subtitle;
    std::string buttonTitle;
    std::string buttonSymbol;

    [[nodiscard]] static RankedChamber of(bool canStartRanked, bool isOnline, bool needsSignIn,
                                          OfflineReason offline, const HomeLocale& locale);

    friend bool operator==(const RankedChamber&, const RankedChamber&) = default;
};

// The practice chamber's subtitle: the names of at most three active settings (text length, starting
// lights, sticky, ignore casing, no symbols, in that order), or an invitation when none is on. Preventing
// multiple spaces and the timer never show.
[[nodiscard]] std::string trainingSummary(const PracticeOptions& options, const HomeLocale& locale);

} // namespace keystrel
