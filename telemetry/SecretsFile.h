#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Values that must not be compiled in (the telemetry connection string, the feedback endpoint, the signing
// key) live in "Secrets.json", one JSON object of texts. The repository ships none: the user's config folder
// ("Keystrel/Secrets.json") is looked at first, then the installed resources. Never log these values.
inline constexpr std::string_view secretsFileName = "Secrets.json";

[[nodiscard]] std::optional<std::filesystem::path>
findSecretsFile(const std::filesystem::path& resourcesFolder);

// The text under `key`; none when the file is unreadable or malformed, the key is absent or not a text.
[[nodiscard]] std::optional<std::string> readSecret(const std::filesystem::path& file, std::string_view key);

} // namespace keystrel
