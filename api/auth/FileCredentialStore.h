#pragma once

#include "api/auth/CredentialStoring.h"

#include <filesystem>
#include <string_view>

namespace keystrel {

// The credentials in "credentials-<environment>.json" of a folder kept readable by its owner only, for a
// machine without a keyring service. Each save replaces the file in one step (a 0600 temporary file, synced,
// then renamed), so a crash leaves the old credentials or the new ones, never a torn file.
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
