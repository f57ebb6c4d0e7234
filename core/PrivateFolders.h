#pragma once

#include <filesystem>
#include <system_error>

namespace keystrel {

// Creates `folder` and each missing folder above it, every one of them open to its owner only (0700), as
// the base directory rules ask of the folders an application makes for a user; folders that are there keep
// their mode. Sets `error` when one cannot be made.
void createPrivateFolders(const std::filesystem::path& folder, std::error_code& error);

} // namespace keystrel
