#pragma once

#include "api/auth/CredentialStoring.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace keystrel {

// The credentials in "credentials-<environment>.json" of the user's own folder, for a machine without a
// keyring service. Missing folders are made readable by their owner only; a folder that is there keeps its
// mode. The file is read and written only where no other user can have put or changed it (`TrustedFile`):
// elsewhere a load fails as unavailable and a save as failed. A file larger than `maximumBytes` is read as
// no credentials, set aside and logged. Each save replaces the file in one step (a 0600 temporary file,
// synced, then renamed), so a crash leaves the old credentials or the new ones, never a torn file.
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
    std::filesystem::path file_;
    Log log_;
};

} // namespace keystrel
