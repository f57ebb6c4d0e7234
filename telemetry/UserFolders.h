#pragma once

#include "core/UserFolders.h"

#include <filesystem>

namespace keystrel {

// "Keystrel/Telemetry" under the user's data folder: the queue file and the crash marker live here.
[[nodiscard]] std::filesystem::path telemetryFolder(const std::filesystem::path& dataFolder);

} // namespace keystrel
