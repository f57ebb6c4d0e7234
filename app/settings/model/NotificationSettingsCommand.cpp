/*
 * Picks the program that opens notification settings by walking a fixed table and taking the first
 * row that fits the running desktop and whose program the caller's lookup finds. The lookup is
 * passed in, so nothing here touches the file system or starts a process.
 */
#include "app/settings/model/NotificationSettingsCommand.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace keystrel {

namespace {

struct KnownSettings {
    // The desktop's name as XDG_CURRENT_DESKTOP gives it, upper-cased.
    std::string_view desktop;
    std::string_view program;
    std::vector<std::string> arguments;
};

// Order matters among rows of one desktop: for KDE "systemsettings" is tried first, and
// "systemsettings5" only when that is not found.
const std::array<KnownSettings, 6>& knownSettings() {
    static const std::array<KnownSettings, 6> known{{
        {"GNOME", "gnome-control-center", {"notifications"}},
        {"KDE", "systemsettings", {"kcm_notifications"}},
        {"KDE", "systemsettings5", {"kcm_notifications"}},
        {"XFCE", "xfce4-notifyd-config", {}},
        {"X-CINNAMON", "cinnamon-settings", {"notifications"}},
        {"MATE", "mate-notification-properties", {}},
    }};
    return known;
}

std::string upperCased(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Compares whole entries, not parts of them: "ubuntu:GNOME" is tried as "UBUNTU" and then "GNOME".
// The `desktop` argument must already be upper case, since only the list is converted.
bool runsOn(std::string_view currentDesktop, std::string_view desktop) {
    const std::string desktops = upperCased(currentDesktop);
    // A view into `desktops`, which therefore has to stay alive through the loop.
    std::string_view rest = desktops;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        if (rest.substr(0, colon) == desktop) {
            return true;
        }
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return false;
}

} // namespace

std::optional<ProgramCommand> notificationSettingsCommand(std::string_view currentDesktop,
                                                          const ProgramFinding& find) {
    // Another desktop's settings program, installed beside this one, shows an empty page or that desktop's
    // settings, which change nothing here.
    for (const KnownSettings& known : knownSettings()) {
        if (!runsOn(currentDesktop, known.desktop)) {
            continue;
        }
        if (auto path = find(known.program)) {
            return ProgramCommand{*path, known.arguments};
        }
    }
    return std::nullopt;
}

} // namespace keystrel
