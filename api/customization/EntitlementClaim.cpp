/*
 * Builds signed reward claims, writes them as JSON and sorts the failures of sending them. The
 * markers frame the item and its unlock time into one payload, the signer signs that payload, and
 * the claim then carries the signature beside the plain fields. Missing markers or a failed
 * signature yield no claim at all.
 */
#include "api/customization/EntitlementClaim.h"

#include "api/client/ServiceCoding.h"
#include "api/formats/DotNetFormat.h"
#include "telemetry/SecretsFile.h"

#include <algorithm>

namespace keystrel {

namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

constexpr int conflict = 409;

} // namespace

std::optional<RewardPayloadMarkers> RewardPayloadMarkers::of(std::string start, std::string separator,
                                                             std::string end) {
    // `size()` counts bytes; the ASCII check makes that the same as counting characters.
    if (start.size() != 18 || separator.size() != 1 || end.size() != 12 || !isAscii(start) ||
        !isAscii(separator) || !isAscii(end)) {
        return std::nullopt;
    }
    return RewardPayloadMarkers{std::move(start), std::move(separator), std::move(end)};
}

std::optional<RewardPayloadMarkers> RewardPayloadMarkers::load(const Secrets& secrets) {
    auto start = secrets.value("RewardPayloadStart");
    auto separator = secrets.value("RewardPayloadSeparator");
    auto end = secrets.value("RewardPayloadEnd");
    if (!start || !separator || !end) {
        return std::nullopt;
    }
    return of(std::move(*start), std::move(*separator), std::move(*end));
}

std::string EntitlementClaim::payload(const RewardPayloadMarkers& markers, std::string_view itemType,
                                      std::string_view itemId, Date unlockedAt) {
    std::string text = markers.start;
    text += itemType;
    text += markers.separator;
    text += itemId;
    text += markers.separator;
    // The unlock time is signed in a different form from the one `writeJson` sends: 2024-03-05
    // 14:07:09 here, 2024-03-05T14:07:09Z there. Changing either form alone would make the signed
    // and the sent time disagree in layout or precision.
    text += DotNetFormat::dateText(unlockedAt);
    text += markers.end;
    return text;
}

std::optional<EntitlementClaim> EntitlementClaim::make(const RaceSigner& signer,
                                                       const RewardPayloadMarkers& markers,
                                                       std::string itemType, std::string itemId,
                                                       std::string source, Date unlockedAt) {
    // Signing must come before the moves below, which empty the texts that the payload is built
    // from.
    auto signature = signer.sign(payload(markers, itemType, itemId, unlockedAt));
    if (!signature) {
        return std::nullopt;
    }
    return EntitlementClaim{std::move(itemType), std::move(itemId), std::move(source), unlockedAt,
                            std::move(*signature)};
}

void writeJson(JsonWriter& writer, const EntitlementClaim& claim) {
    writer.beginObject();
    writer.key("itemType");
    writer.string(claim.itemType);
    writer.key("itemId");
    writer.string(claim.itemId);
    writer.key("source");
    writer.string(claim.source);
    writer.key("unlockedAt");
    writer.string(serviceDateText(claim.unlockedAt));
    writer.key("signature");
    writer.string(claim.signature);
    writer.endObject();
}

// The order of the tests matters. A 409 is settled first, as it means the reward is already held,
// although it also lies in the 4xx range.
ClaimOutcome claimOutcome(const APIError& failure) noexcept {
    const bool answered =
        failure.kind() == APIError::Case::server || failure.kind() == APIError::Case::invalidResponse;
    if (answered && failure.status() == conflict) {
        return ClaimOutcome::held;
    }
    // Tested before the 4xx range, so that a temporary failure with a status such as 429 stays
    // pending instead of being refused for good.
    if (failure.isTemporary()) {
        return ClaimOutcome::pending;
    }
    if (answered && failure.status() >= 400 && failure.status() <= 499) {
        return ClaimOutcome::refused;
    }
    // Whatever is left proves nothing about the claim, for example an unreadable answer with
    // status 200, so the reward is kept for a later pass.
    return ClaimOutcome::pending;
}

} // namespace keystrel
