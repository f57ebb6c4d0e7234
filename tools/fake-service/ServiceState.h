#pragma once

#include "tools/fake-service/FakeService.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace keystrel::testing {

// The folder where a fake service run by hand keeps what it holds across restarts: "state.json" (accounts,
// tokens, races, texts, saved customization, rewards, reviews, album progress, profiles and pictures) and
// its certificate with its key, so that a restarted service is trusted as before. The folder and its files
// are readable by their owner alone: they hold live tokens and the certificate's key.
class ServiceState {
public:
    // Makes the folder when it is not there. Throws std::runtime_error when it cannot be made.
    explicit ServiceState(std::filesystem::path folder);

    // The certificate and key kept by an earlier run, while the certificate lasts; none: make a new one.
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> certificate() const;
    void keepCertificate(const std::string& certificatePem, const std::string& keyPem) const;

    // What the last run kept; an empty object for a new folder.
    [[nodiscard]] nlohmann::json read() const;
    // Replaces what is kept, whole: a service stopped while writing keeps what it had before.
    void write(const nlohmann::json& state) const;

private:
    void writeFile(const std::string& name, const std::string& contents) const;

    std::filesystem::path folder_;
};

} // namespace keystrel::testing
