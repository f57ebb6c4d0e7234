#pragma once

#include <filesystem>
#include <optional>

namespace keystrel {

// Moves a file that cannot be used out of the way, to the first free name of "<file>.unreadable",
// "<file>.unreadable-2" …, so that nothing written in its place replaces what it held. Where it was moved;
// none when it could not be.
[[nodiscard]] std::optional<std::filesystem::path> setAsideFile(const std::filesystem::path& file);

} // namespace keystrel
