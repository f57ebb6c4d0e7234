#pragma once

#include "data/db/Date.h"
#include "telemetry/SecretsFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct evp_pkey_st;

namespace keystrel {

// The fixed texts of the signed race payload, agreed with the service: a start of 18 ASCII characters,
// a separator of 4 and an end of 12 that begins with "_". They are configuration, like the key.
struct RacePayloadMarkers {
    std::string start;
    std::string separator;
    std::string end;

    // None unless every text has its agreed length and is ASCII, and the end begins with "_".
    [[nodiscard]] static std::optional<RacePayloadMarkers> of(std::string start, std::string separator,
                                                              std::string end);
};

// Signs race and reward uploads: RSASSA-PKCS1-v1_5 with SHA-256 over the UTF-8 text, as base64. Immutable;
// copies share the one key, and every operation may run on any thread at once. Nothing here logs: the key
// and the markers are secrets, and failures are reported as none for the synchronisers to word.
class RaceSigner {
public:
    // From the secrets file: "RaceSigningKey" and the markers "RacePayloadStart", "RacePayloadSeparator"
    // and "RacePayloadEnd". None without a file or when any of them is missing or malformed.
    [[nodiscard]] static std::optional<RaceSigner> load(const Secrets& secrets);

    // A base64 DER RSA private key, PKCS #8 or PKCS #1, with white space allowed only around it.
    [[nodiscard]] static std::optional<RaceSigner> fromKeyText(std::string_view keyText,
                                                               RacePayloadMarkers markers);

    [[nodiscard]] std::optional<std::string> sign(std::string_view text) const;

    // The start marker, the speed, the separator, the total time, "_", the sector times joined by "_",
    // "_", the date and the end marker.
    [[nodiscard]] std::string racePayload(float wpm, int64_t totalTicks,
                                          const std::vector<int64_t>& sectorTicks, Date date) const;
    [[nodiscard]] std::optional<std::string>
    signRace(float wpm, int64_t totalTicks, const std::vector<int64_t>& sectorTicks, Date date) const;

private:
    RaceSigner(std::shared_ptr<evp_pkey_st> key, RacePayloadMarkers markers);

    std::shared_ptr<evp_pkey_st> key_;
    RacePayloadMarkers markers_;
};

} // namespace keystrel
