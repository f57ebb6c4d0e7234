#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace keystrel {

// Replaces the file with `contents` in one step (a temporary file in the same folder, then a rename), so that
// a crash midway leaves the old file or the new one, never a torn one. The file is readable by its owner
// only. Throws `TelemetryError`.
void writePrivateFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Creates `folder` and any missing parents (0700, as `createPrivateFolders`), and leaves `folder` itself to
// its owner alone even where it was there: what the app keeps there is the user's.
void createPrivateFolder(const std::filesystem::path& folder, std::error_code& error);

} // namespace keystrel
