/*
 * Serves resource files from one folder: locate() turns a name into a path, which read() then
 * loads whole.
 */
#include "app/keyboard/model/KeyboardResources.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace keystrel {

DirectoryBundle::DirectoryBundle(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::optional<std::string> DirectoryBundle::locate(std::string_view name, std::string_view extension) const {
    auto path = folder_ / (std::string(name) + "." + std::string(extension));
    // With an error code, a failed check counts as a missing file instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return path.string();
}

std::string DirectoryBundle::read(const std::string& location) const {
    std::ifstream file(location, std::ios::binary);
    if (!file) {
        throw ResourceError("cannot open " + location + ": " + std::strerror(errno));
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    // Only the file's stream is tested: an empty file marks just the output stream as failed and
    // yields an empty string.
    if (file.bad()) {
        throw ResourceError("cannot read " + location);
    }
    return std::move(contents).str();
}

} // namespace keystrel
