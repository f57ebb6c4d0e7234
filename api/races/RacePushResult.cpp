/*
 * Turns the service's answer to a push into typed verdicts. The list reader checks the envelope,
 * then decodes the entries in turn, and the first one that throws ends the read.
 */
#include "api/races/RacePushResult.h"

#include "api/client/AsciiText.h"
#include "api/formats/ServiceJson.h"
#include "core/DecodingError.h"

namespace keystrel {

RacePushResult RacePushResult::decode(const nlohmann::json& json) {
    requireObject(json, "a race push result");
    RacePushResult result;
    result.raceId = stringMember(json, "raceId");
    const auto& status = requiredMember(json, "status");
    // A status that gives no whole number and is not a string either ends in the throw below.
    if (auto number = wholeNumber(status)) {
        // Codes other than 0 and 2 count as invalid, so a 1 or a 7 gives a race that isAccepted
        // refuses.
        result.status = *number == 0 ? Status::valid : *number == 2 ? Status::conflicted : Status::invalid;
    } else if (status.is_string()) {
        // Lowering the case first lets "Valid" and "VALID" match the same name.
        const std::string name = asciiLowerCased(status.get_ref<const std::string&>());
        result.status = name == "valid"        ? Status::valid
                        : name == "conflicted" ? Status::conflicted
                                               : Status::invalid;
    } else {
        throw DecodingError(DecodingError::Kind::typeMismatch,
                            std::string("Expected an integer or a string for \"status\", found ") +
                                status.type_name());
    }
    return result;
}

std::vector<RacePushResult> RacePushResult::decodeResults(const nlohmann::json& data) {
    requireObject(data, "a race push answer");
    const auto& results = requireArray(requiredMember(data, "results"), "\"results\"");
    std::vector<RacePushResult> decoded;
    decoded.reserve(results.size());
    for (const auto& result : results) {
        decoded.push_back(decode(result));
    }
    return decoded;
}

} // namespace keystrel
