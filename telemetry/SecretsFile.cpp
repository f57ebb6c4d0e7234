/*
 * Picks the first candidate path that is a regular file, then loads its top-level texts into a map
 * that lookups copy from. Loading reports failure through `refusal_` instead of a parse exception,
 * and a refused file leaves the map empty because entries are added only after the last check.
 */
#include "telemetry/SecretsFile.h"

#include "core/TrustedFile.h"
#include "telemetry/UserFolders.h"

#include <nlohmann/json.hpp>

namespace keystrel {

std::optional<std::filesystem::path>
findSecretsFile(const std::optional<std::filesystem::path>& resourcesFolder) {
    std::vector<std::filesystem::path> candidates;
    if (auto config = userConfigFolder()) {
        candidates.push_back(*config / "Keystrel" / secretsFileName);
    }
    if (resourcesFolder) {
        candidates.push_back(*resourcesFolder / secretsFileName);
    }
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The `error` overload does not throw, so a missing or unreachable candidate just passes
        // the turn to the next.
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

Secrets Secrets::read(const std::filesystem::path& file) {
    Secrets secrets;
    auto refuse = [&](std::string reason) {
        secrets.refusal_ = "Reading the secrets file " + file.string() + " failed: " + std::move(reason);
        return secrets;
    };
    const auto contents = TrustedFile::readFile(file, maximumBytes);
    if (!contents.bytes) {
        return refuse(contents.failure);
    }
    // With exceptions off, malformed input gives a discarded value, which is no object and so is
    // refused below.
    const auto document = nlohmann::json::parse(*contents.bytes, nullptr, false);
    if (!document.is_object()) {
        return refuse("it is not one JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        // Numbers, nested objects and other non-texts are skipped without refusing the file.
        if (value.is_string()) {
            secrets.values_.emplace(key, value.get<std::string>());
        }
    }
    return secrets;
}

Secrets Secrets::read(const std::optional<std::filesystem::path>& file) {
    return file ? read(*file) : Secrets{};
}

std::optional<std::string> Secrets::value(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace keystrel
