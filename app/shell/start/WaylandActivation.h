#pragma once

#include <string>

namespace keystrel {

// An xdg-activation-v1 token from the Wayland compositor of WAYLAND_DISPLAY, for handing to a window of
// another process that is to be activated with it; empty where there is no compositor, it offers no
// activation or it gives no token within a second. The token names `appId` as the application it is for.
[[nodiscard]] std::string requestWaylandActivationToken(const std::string& appId);

} // namespace keystrel
