/*
 * Turns the loaded statistics into the header's two figures and decides from the account's state
 * when the sign-in button and the guest notice show.
 */
#include "app/home/model/IdentityHeader.h"

#include "app/home/model/HomeFigures.h"

namespace keystrel {

namespace {

constexpr int64_t guestNoticeSessions = 10;

} // namespace

IdentityFigures IdentityFigures::from(const std::optional<HomeStats>& stats) {
    if (!stats) {
        return {};
    }
    return {headlineWpm(stats), countSum(stats->languageSessions, stats->rankedSessions)};
}

bool showsSignInButton(bool isGuest, bool needsSignIn) {
    return isGuest || needsSignIn;
}

bool showsGuestNotice(bool isGuest, int64_t totalSessions) {
    // The limit is inclusive: 9 sessions give no notice, 10 do.
    return isGuest && totalSessions >= guestNoticeSessions;
}

} // namespace keystrel
