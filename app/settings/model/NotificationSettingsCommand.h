#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// A program and its arguments, started directly (never through a shell).
struct ProgramCommand {
    std::string program;
    std::vector<std::string> arguments;

    bool operator==(const ProgramCommand&) const = default;
};

// The full path of an installed program of that name, or none.
using ProgramFinding = std::function<std::optional<std::string>(std::string_view name)>;

// The command that opens the desktop's notification settings: the settings program of the running desktop
// (`currentDesktop` is XDG_CURRENT_DESKTOP, a colon-separated list) when it is installed; none for a desktop
// without a known one, or without it installed.
[[nodiscard]] std::optional<ProgramCommand> notificationSettingsCommand(std::string_view currentDesktop,
                                                                        const ProgramFinding& find);

} // namespace keystrel
