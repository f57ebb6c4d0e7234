/*
 * Makes a folder path from the top down, one name at a time, stopping at the first failure.
 */
#include "core/PrivateFolders.h"

#include <cerrno>
#include <sys/stat.h>

namespace keystrel {

void createPrivateFolders(const std::filesystem::path& folder, std::error_code& error) {
    error.clear();
    std::filesystem::path made;
    for (const auto& name : folder) {
        made /= name;
        // mkdir applies the umask, which may only narrow 0700.
        if (::mkdir(made.c_str(), S_IRWXU) == 0 || errno == EEXIST) {
            continue;
        }
        error.assign(errno, std::generic_category());
        return;
    }
    // EEXIST is also reported for a plain file, so the finished path is checked; an error from the
    // check itself is kept.
    if (!std::filesystem::is_directory(folder, error) && !error) {
        error = std::make_error_code(std::errc::not_a_directory);
    }
}

} // namespace keystrel
