#include "api/auth/FileCredentialStore.h"

#include "api/auth/CredentialStoreError.h"
#include "telemetry/PrivateFile.h"
#include "telemetry/TelemetryError.h"

#include <fstream>
#include <iterator>

namespace keystrel {

namespace fs = std::filesystem;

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
    const auto folder = file_.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    if (error) {
        fail(error.message());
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
