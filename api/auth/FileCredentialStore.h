#pragma once

#include "api/auth/CredentialStoring.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace keystrel {

// The credentials in "credentials-<environment>.json" of the user's own folder, for a machine without a
// keyring service. Missing folders are made readable by their owner only; a folder that is there keeps its
// mode. The file is read and written only where no other user can have put or changed it (`TrustedFile`):
// elsewhere a load fails as unavailable and a save as failed. A file larger than `maximumBytes` is read as
// no credentials, set aside and logged; a save that finds one no load has read sets it aside the same way.
// Each save replaces the file in one step (a 0600 temporary file, synced, then renamed), so a crash leaves
// the old credentials or the new ones, never a torn file. Safe from any thread: loads, saves and removals
// take turns, so that a file set aside is set aside once, and said once, however many callers read it at the
// same moment.
class FileCredentialStore final : public CredentialStoring {
public:
    // A sentence for the log (never with a value of the file).
    using Log = std::function<void(const std::string&)>;

    // Real credentials are two tokens and a date.
    static constexpr std::size_t maximumBytes = 64 * 1024;

    FileCredentialStore(std::filesystem::path folder, std::string_view environmentName, Log log = {});

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

    [[nodiscard]] std::optional<Credentials> load() override;
    void save(const Credentials& credentials) override;
    void remove() override;

private:
    // Moves the file out of the way with one log line that says why (`failure`) and where it went.
    void setAside(const std::string& failure);

    std::filesystem::path file_;
    Log log_;
    std::mutex mutex_;
};

} // namespace keystrel
