#pragma once

#include <filesystem>
#include <string_view>

namespace keystrel {

// Replaces the file with `contents` in one step (a temporary file in the same folder, then a rename), so that
// a crash midway leaves the old file or the new one, never a torn one. The file is readable by its owner
// only. Throws `TelemetryError`.
void writePrivateFileAtomically(const std::filesystem::path& file, std::string_view contents);

} // namespace keystrel
