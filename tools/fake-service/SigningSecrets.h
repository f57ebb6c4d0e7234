#pragma once

#include "tools/fake-service/ContentEndpoints.h"
#include "tools/fake-service/SyncEndpoints.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace keystrel::testing {

// A signing key and the payload markers of races and reward claims, for runs by hand: the service checks
// uploads with the key's public half, and Keystrel signs them with the private half and the markers, which
// it reads from its Secrets.json. They are kept in a file of that form, so that the one file serves both.
struct SigningSecrets {
    // Base64 of the private key's PKCS #8 DER form, as "RaceSigningKey" holds it.
    std::string privateKeyText;
    std::string publicKeyPem;
    std::string raceStart;
    std::string raceSeparator;
    std::string raceEnd;
    std::string rewardStart;
    std::string rewardSeparator;
    std::string rewardEnd;

    // A new RSA key and new markers of the lengths that Keystrel takes.
    [[nodiscard]] static SigningSecrets make();
    // The members of a Secrets.json; none when one is missing or the key does not read as an RSA private key.
    [[nodiscard]] static std::optional<SigningSecrets> fromSecrets(const nlohmann::json& secrets);
    // Reads `file`, or makes new secrets and writes them there (readable by its owner alone) when it is not
    // there. Throws std::runtime_error for a file that cannot be read as secrets or written.
    [[nodiscard]] static SigningSecrets readOrMake(const std::filesystem::path& file);

    // The members of Secrets.json that Keystrel signs with.
    [[nodiscard]] nlohmann::json secrets() const;
    [[nodiscard]] SyncEndpoints::RaceCheck raceCheck() const;
    [[nodiscard]] ContentEndpoints::ClaimCheck claimCheck() const;
};

} // namespace keystrel::testing
