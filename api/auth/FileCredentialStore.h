#pragma once

#include "api/auth/CredentialStoring.h"

#include <filesystem>
#include <string_view>

namespace keystrel {

// The credentials in "credentials-<environment>.json" of the user's own folder, for a machine without a
// keyring service. A missing folder is made readable by its owner only; a folder that is there keeps its
// mode, and one that others can write to (a shared temporary folder) or that is another user's is refused.
// Each save replaces the file in one step (a 0600 temporary file, synced, then renamed), so a crash leaves
// the old credentials or the new ones, never a torn file.
class FileCredentialStore final : public CredentialStoring {
public:
    FileCredentialStore(std::filesystem::path folder, std::string_view environmentName);

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

    [[nodiscard]] std::optional<Credentials> load() override;
    void save(const Credentials& credentials) override;
    void remove() override;

private:
    std::filesystem::path file_;
};

} // namespace keystrel
