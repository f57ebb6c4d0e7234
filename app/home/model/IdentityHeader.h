#pragma once

#include "data/queries/Statistics.h"

#include <cstdint>
#include <optional>

namespace keystrel {

// The two figures the home page hands the identity header: the speed that picks the avatar ring's level and
// the sessions in the practice language, ranked ones included. Both 0 before the first load.
struct IdentityFigures {
    int64_t displayWpm = 0;
    int64_t totalSessions = 0;

    [[nodiscard]] static IdentityFigures from(const std::optional<HomeStats>& stats);

    friend bool operator==(const IdentityFigures&, const IdentityFigures&) = default;
};

// A guest, or an account that has to sign in again, gets the "Sign In" button.
[[nodiscard]] bool showsSignInButton(bool isGuest, bool needsSignIn);

// A guest who has practised for a while is asked to create an account in place of the practice line.
[[nodiscard]] bool showsGuestNotice(bool isGuest, int64_t totalSessions);

} // namespace keystrel
