#include "telemetry/SecretsFile.h"

#include "telemetry/UserFolders.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace keystrel {

std::optional<std::filesystem::path> findSecretsFile(const std::filesystem::path& resourcesFolder) {
    std::vector<std::filesystem::path> candidates;
    if (auto config = userConfigFolder()) {
        candidates.push_back(*config / "Keystrel" / secretsFileName);
    }
    candidates.push_back(resourcesFolder / secretsFileName);
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> readSecret(const std::filesystem::path& file, std::string_view key) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    auto secrets = nlohmann::json::parse(stream, nullptr, false);
    if (!secrets.is_object()) {
        return std::nullopt;
    }
    auto found = secrets.find(key);
    if (found == secrets.end() || !found->is_string()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

} // namespace keystrel
