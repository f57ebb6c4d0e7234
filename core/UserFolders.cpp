/*
 * Resolves the user's data and configuration folders from the XDG variable, then HOME, then the
 * account's passwd entry, passing over a candidate that is unset, empty or relative; whether the
 * folder exists is not checked.
 */
#include "core/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace keystrel {

namespace {

std::optional<std::filesystem::path> absoluteFolder(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    std::filesystem::path folder(text);
    return folder.is_absolute() ? std::optional(folder) : std::nullopt;
}

std::optional<std::filesystem::path> homeFolder() {
    if (auto home = absoluteFolder(std::getenv("HOME"))) {
        return home;
    }
    std::vector<char> buffer(16'384);
    passwd entry{};
    passwd* found = nullptr;
    // A user id without an entry gives 0 and a null result, so the return code alone does not
    // prove success.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr) {
        return std::nullopt;
    }
    // pw_dir points into buffer, so its text has to be copied into a path before this function
    // returns.
    return absoluteFolder(found->pw_dir);
}

std::optional<std::filesystem::path> xdgFolder(const char* variable, const char* fallbackBelowHome) {
    if (auto folder = absoluteFolder(std::getenv(variable))) {
        return folder;
    }
    if (auto home = homeFolder()) {
        return *home / fallbackBelowHome;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::filesystem::path> userDataFolder() {
    return xdgFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::filesystem::path> userConfigFolder() {
    return xdgFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace keystrel
