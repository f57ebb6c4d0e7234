#include "api/auth/FileCredentialStore.h"

#include "api/auth/CredentialStoreError.h"
#include "telemetry/PrivateFile.h"
#include "telemetry/TelemetryError.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace keystrel {

namespace fs = std::filesystem;

namespace {

// A folder every user may write into (the system's temporary folder) or another user's folder: another
// user could replace or read the credentials file there.
bool isShared(const struct stat& folder) {
    return (folder.st_mode & S_IWOTH) != 0 || folder.st_uid != ::geteuid();
}

// The folder, made readable by its owner only where this store makes it; a folder that is there keeps its
// mode, as it is not this store's to change. Returns the reason the folder cannot be used, if any.
std::optional<std::string> privateFolder(const fs::path& folder) {
    struct stat found {};
    if (::stat(folder.c_str(), &found) != 0) {
        if (errno != ENOENT) {
            return std::strerror(errno);
        }
        std::error_code error;
        fs::create_directories(folder.parent_path(), error);
        if (error) {
            return error.message();
        }
        if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            return std::strerror(errno);
        }
        if (::stat(folder.c_str(), &found) != 0) {
            return std::strerror(errno);
        }
    }
    if (!S_ISDIR(found.st_mode)) {
        return folder.string() + " is not a folder";
    }
    if (isShared(found)) {
        return folder.string() + " is a folder other users can write to";
    }
    return std::nullopt;
}

} // namespace

FileCredentialStore::FileCredentialStore(fs::path folder, std::string_view environmentName)
    : file_(std::move(folder) / ("credentials-" + std::string(environmentName) + ".json")) {}

std::optional<Credentials> FileCredentialStore::load() {
    const auto unreadable = [](const std::string& detail) {
        return CredentialStoreError(CredentialStoreError::Kind::unavailable,
                                    "The credentials file cannot be read: " + detail);
    };
    std::error_code error;
    if (!fs::exists(file_, error)) {
        if (error) {
            throw unreadable(error.message());
        }
        return std::nullopt;
    }
    std::ifstream stream(file_, std::ios::binary);
    if (!stream) {
        throw unreadable("it could not be opened");
    }
    const std::string contents{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return credentialsFromJson(contents);
}

void FileCredentialStore::save(const Credentials& credentials) {
    const auto fail = [](const std::string& detail) {
        throw CredentialStoreError(CredentialStoreError::Kind::failed,
                                   "Writing the credentials file failed: " + detail);
    };
    if (const auto refused = privateFolder(file_.parent_path())) {
        fail(*refused);
    }
    try {
        writePrivateFileAtomically(file_, credentialsJson(credentials));
    } catch (const TelemetryError& failure) {
        fail(failure.what());
    }
}

void FileCredentialStore::remove() {
    std::error_code ignored;
    fs::remove(file_, ignored);
}

} // namespace keystrel
