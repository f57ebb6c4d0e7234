/*
 * Joins the path only; it does not create the folder.
 */
#include "telemetry/UserFolders.h"

namespace keystrel {

std::filesystem::path telemetryFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "Keystrel" / "Telemetry";
}

} // namespace keystrel
