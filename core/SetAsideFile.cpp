#include "core/SetAsideFile.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <unistd.h>

namespace keystrel {

// A hard link never replaces a file; where links are not supported a free name is renamed to.
std::optional<std::filesystem::path> setAsideFile(const std::filesystem::path& file) {
    const std::string from = file.string();
    for (int attempt = 1; attempt < 100; ++attempt) {
        std::string to = from + ".unreadable";
        if (attempt > 1) {
            to += '-';
            to += std::to_string(attempt);
        }
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return to;
        }
        if (errno == EEXIST) {
            continue;
        }
        std::error_code error;
        if (std::filesystem::exists(to, error) || error) {
            continue;
        }
        std::filesystem::rename(from, to, error);
        return error ? std::nullopt : std::optional<std::filesystem::path>(to);
    }
    return std::nullopt;
}

} // namespace keystrel
