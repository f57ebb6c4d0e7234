#pragma once

#include <string>
#include <string_view>

namespace keystrel {

// An xdg-activation-v1 token from the Wayland compositor of WAYLAND_DISPLAY, for handing to a window of
// another process that is to be activated with it; empty where there is no compositor, it offers no
// activation or it gives no token within a second. The token names `appId` as the application it is for.
[[nodiscard]] std::string requestWaylandActivationToken(const std::string& appId);

// Whether a token that came from another process (a second launch, a notification service) can be one a
// compositor gave out: a short run of printable ASCII. Only such a one is handed on to the compositor, which
// knows whether it gave it out.
[[nodiscard]] bool canBeActivationToken(std::string_view token);

} // namespace keystrel
