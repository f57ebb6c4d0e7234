#include "app/home/model/Launchpad.h"

#include <algorithm>

namespace keystrel {

namespace {

constexpr std::size_t summarizedSettings = 3;

} // namespace

RankedChamber RankedChamber::of(bool canStartRanked, bool isOnline, bool needsSignIn,
                                const HomeLocale& locale) {
    if (canStartRanked) {
        return {true, std::nullopt, locale.text("Random text, no guides \u00b7 Climb the global leaderboard"),
                locale.text("Start Race"), "flag.checkered"};
    }
    RankedChamber chamber{false, std::nullopt, {}, locale.text("Offline"), "wifi.slash"};
    if (!isOnline) {
        chamber.badgeIcon = "wifi.slash";
    } else if (needsSignIn) {
        chamber.badgeIcon = "exclamationmark.triangle.fill";
    }
    chamber.subtitle = needsSignIn ? locale.text("Sign in again to compete in ranked races")
                                   : locale.text("Connect to the internet to join ranked races");
    return chamber;
}

std::string trainingSummary(const std::vector<std::string>& activeSettings, const HomeLocale& locale) {
    if (activeSettings.empty()) {
        return locale.text("Pick any text and practice at your own pace");
    }
    std::string summary;
    const std::size_t shown = std::min(activeSettings.size(), summarizedSettings);
    for (std::size_t i = 0; i < shown; ++i) {
        if (i > 0) {
            summary += " \u00b7 ";
        }
        summary += activeSettings[i];
    }
    return summary;
}

} // namespace keystrel
