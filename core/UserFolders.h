#pragma once

#include <filesystem>
#include <optional>

namespace keystrel {

// $XDG_DATA_HOME, else ~/.local/share; none when neither names an absolute folder.
[[nodiscard]] std::optional<std::filesystem::path> userDataFolder();

// $XDG_CONFIG_HOME, else ~/.config; none when neither names an absolute folder.
[[nodiscard]] std::optional<std::filesystem::path> userConfigFolder();

} // namespace keystrel
