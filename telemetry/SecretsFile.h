#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// Values that must not be compiled in (the telemetry connection string, the feedback endpoint, the signing
// key) live in "Secrets.json", one JSON object of texts. The repository ships none: the user's config folder
// ("Keystrel/Secrets.json") is looked at first, then the installed resources, where there are any. Never log
// these values.
inline constexpr std::string_view secretsFileName = "Secrets.json";

[[nodiscard]] std::optional<std::filesystem::path>
findSecretsFile(const std::optional<std::filesystem::path>& resourcesFolder);

// The secrets file read once: every part of start-up asks this copy, so that a large or malformed file costs
// one bounded read whatever it holds.
class Secrets {
public:
    // A real file holds a few short texts; a larger one is refused before it is parsed.
    static constexpr std::uintmax_t maximumBytes = 64 * 1024;

    // No secrets at all: no file, or a copy that runs without a service.
    Secrets() = default;

    // The texts of `file`. A file that cannot be read, lies where another user could have put or changed it
    // (`TrustedFile`), is larger than `maximumBytes` or is not one JSON object gives no secrets, and
    // `refusal()` says why (never with a value of the file).
    [[nodiscard]] static Secrets read(const std::filesystem::path& file);
    // The file found by `findSecretsFile`, or no secrets without one.
    [[nodiscard]] static Secrets read(const std::optional<std::filesystem::path>& file);

    // The text under `key`; none when the key is absent or its value is not a text.
    [[nodiscard]] std::optional<std::string> value(std::string_view key) const;
    [[nodiscard]] bool isEmpty() const noexcept { return values_.empty(); }
    [[nodiscard]] const std::optional<std::string>& refusal() const noexcept { return refusal_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::optional<std::string> refusal_;
};

} // namespace keystrel
