/*
 * Keeps the credentials of one environment in a JSON file, with a mutex held through each load,
 * save and removal. A load separates a file that is missing, too large or undecodable, which gives
 * no credentials, from one that cannot be read, which throws. A save prepares and checks the
 * folder, moves an oversized file away and then writes, reporting a failure of any of the folder
 * or write steps as a CredentialStoreError of kind failed.
 */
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
    std::scoped_lock guard(mutex_);
    const auto contents = TrustedFile::readFile(file_, maximumBytes);
    if (contents.missing) {
        return std::nullopt;
    }
    if (contents.tooLarge) {
        // Read as no credentials, as a damaged file is, and kept aside rather than replaced by the next save.
        setAside(contents.failure);
        return std::nullopt;
    }
    // Neither missing nor too large, yet without bytes: the file may hold credentials, so this
    // throws rather than report none.
    if (!contents.bytes) {
        throw unreadable(contents.failure);
    }
    return credentialsFromJson(*contents.bytes);
}

void FileCredentialStore::save(const Credentials& credentials) {
    // This always throws, so a save stops at the first step that calls it.
    const auto fail = [](const std::string& detail) {
        throw CredentialStoreError(CredentialStoreError::Kind::failed,
                                   "Writing the credentials file failed: " + detail);
    };
    std::scoped_lock guard(mutex_);
    const auto folder = file_.parent_path();
    std::error_code error;
    createPrivateFolders(folder, error);
    if (error) {
        fail(folder.string() + ": " + error.message());
    }
    // Checked after the creation step, so that a folder that was already there is examined as well
    // as a new one.
    if (const auto trusted = TrustedFile::open(folder, TrustedFile::Kind::folder); !trusted.isOpen()) {
        fail(trusted.refusal());
    }
    // A file no load has read (the first save of a guest registered on this start) is not replaced unseen.
    if (const auto size = fs::file_size(file_, error); !error && size > maximumBytes) {
        // A file of 65536 bytes stays and one of 65537 is moved. A missing file sets error in
        // file_size and so skips this step.
        setAside("it is larger than " + std::to_string(maximumBytes / 1024) + " KiB");
    }
    try {
        // TelemetryError is translated because callers of a credential store expect
        // CredentialStoreError.
        writePrivateFileAtomically(file_, credentialsJson(credentials));
    } catch (const TelemetryError& failure) {
        fail(failure.what());
    }
}

// Both callers already hold mutex_, which is not recursive, so locking it here would deadlock.
void FileCredentialStore::setAside(const std::string& failure) {
    const auto movedTo = setAsideFile(file_);
    if (log_) {
        log_("Reading the credentials file " + file_.string() + " failed: " + failure +
             (movedTo ? "; it was moved to " + movedTo->string() : std::string()));
    }
}

void FileCredentialStore::remove() {
    std::scoped_lock guard(mutex_);
    // The error code overload keeps a failed or needless deletion from throwing, as remove must
    // not.
    std::error_code ignored;
    fs::remove(file_, ignored);
}

} // namespace keystrel
