#pragma once

#include "api/APIError.h"
#include "api/signing/RaceSigner.h"
#include "core/JsonWriter.h"
#include "data/db/Date.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace keystrel {

// The fixed texts of a reward claim's signed payload, agreed with the service: a start of 18 ASCII
// characters, a separator of 1 and an end of 12. They are secrets beside the signing key, never logged.
struct RewardPayloadMarkers {
    std::string start;
    std::string separator;
    std::string end;

    // None unless every text has its agreed length and is ASCII.
    [[nodiscard]] static std::optional<RewardPayloadMarkers> of(std::string start, std::string separator,
                                                                std::string end);
    // "RewardPayloadStart", "RewardPayloadSeparator" and "RewardPayloadEnd" of the secrets file; none
    // without a file or when any is missing or malformed, and then no reward is claimed, as without a signer.
    [[nodiscard]] static std::optional<RewardPayloadMarkers> load(const Secrets& secrets);
};

// One reward claimed by this device, with the signature of its payload.
struct EntitlementClaim {
    std::string itemType;
    std::string itemId;
    std::string source;
    Date unlockedAt;
    // Base64.
    std::string signature;

    // The text the signature covers: the start, the item type, the separator, the item id, the separator,
    // the unlock time as yyyy-MM-dd HH:mm:ss in UTC, and the end. The source is not part of it.
    [[nodiscard]] static std::string payload(const RewardPayloadMarkers& markers, std::string_view itemType,
                                             std::string_view itemId, Date unlockedAt);

    // The claim of one reward, signed; none when signing fails, and then nothing may be sent.
    [[nodiscard]] static std::optional<EntitlementClaim> make(const RaceSigner& signer,
                                                              const RewardPayloadMarkers& markers,
                                                              std::string itemType, std::string itemId,
                                                              std::string source, Date unlockedAt);

    friend bool operator==(const EntitlementClaim&, const EntitlementClaim&) = default;
};

// Every key always; the texts unchanged. Throws std::invalid_argument for a text that is not UTF-8.
void writeJson(JsonWriter& writer, const EntitlementClaim& claim);

// What a failed claim tells the reward sync; a claim that succeeded is `held`.
enum class ClaimOutcome {
    // The service holds the reward (409 says it already did).
    held,
    // The service will not take the claim: it is never sent again.
    refused,
    // Not now: the pass ends and the reward stays pending. A busy or rate-limited service (408, 429, 5xx)
    // says nothing about the claim itself.
    pending,
};
[[nodiscard]] ClaimOutcome claimOutcome(const APIError& failure) noexcept;

} // namespace keystrel
