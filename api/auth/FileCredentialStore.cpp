#include "api/auth/FileCredentialStore.h"

#include "api/auth/CredentialStoreError.h"
#include "core/PrivateFolders.h"
#include "core/SetAsideFile.h"
#include "core/TrustedFile.h"
#include "telemetry/PrivateFile.h"
#include "telemetry/TelemetryError.h"

#include <optional>
#include <string>

namespace keystrel {

namespace fs = std::filesystem;

FileCredentialStore::FileCredentialStore(fs::path folder, std::string_view environmentName, Log log)
    : file_(std::move(folder) / ("credentials-" + std::string(environmentName) + ".json")),
      log_(std::move(log)) {}

std::optional<Credentials> FileCredentialStore::load() {
    const auto unreadable = [](const std::string& detail) {
        return CredentialStoreError(CredentialStoreError::Kind::unavailable,
                                    "The credentials file cannot be read: " + detail);
    };
    const auto contents = TrustedFile::readFile(file_, maximumBytes);
    if (contents.missing) {
        return std::nullopt;
    }
    if (contents.tooLarge) {
        // Read as no credentials, as a damaged file is, and kept aside rather than replaced by the next save.
        const auto movedTo = setAsideFile(file_);
        if (log_) {
            log_("Reading the credentials file " + file_.string() + " failed: " + contents.failure +
                 (movedTo ? "; it was moved to " + movedTo->string() : std::string()));
        }
        return std::nullopt;
    }
    if (!contents.bytes) {
        throw unreadable(contents.failure);
    }
    return credentialsFromJson(*contents.bytes);
}

void FileCredentialStore::save(const Credentials& credentials) {
    const auto fail = [](const std::string& detail) {
        throw CredentialStoreError(CredentialStoreError::Kind::failed,
                                   "Writing the credentials file failed: " + detail);
    };
    const auto folder = file_.parent_path();
    std::error_code error;
    createPrivateFolders(folder, error);
    if (error) {
        fail(folder.string() + ": " + error.message());
    }
    if (const auto trusted = TrustedFile::open(folder, TrustedFile::Kind::folder); !trusted.isOpen()) {
        fail(trusted.refusal());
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
