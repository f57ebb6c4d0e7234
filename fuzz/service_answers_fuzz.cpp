#include "api/formats/SyncPage.h"
#include "api/profile/ServerProfile.h"
#include "api/races/PulledRacePage.h"
#include "api/ranked/RankedSession.h"
#include "api/ranked/ServerText.h"
#include "core/DecodingError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

using namespace keystrel;

namespace {

// The answer's page read from its parsed "data", or none where the streamed reader must fail too.
std::optional<SyncPage<PulledRace>> parsedRacePage(const nlohmann::json& answer) {
    if (answer.is_discarded() || !answer.is_object() || !answer.contains("data") ||
        answer["data"].is_null()) {
        return std::nullopt;
    }
    try {
        return SyncPage<PulledRace>::decode(answer["data"]);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

std::optional<SyncPage<PulledRace>> streamedRacePage(std::string_view text) {
    try {
        return readPulledRacePage(text);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

// Readers of a service answer may only ever refuse it with DecodingError.
template <class Read> void readOrRefuse(Read read) {
    try {
        read();
    } catch (const DecodingError&) {
    }
}

} // namespace

// Every reader of the sync pages and the ranked start takes any answer without crashing, and the streamed
// race page reads exactly what the page read from a parsed answer holds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto answer = nlohmann::json::parse(text, nullptr, false);

    const auto parsed = parsedRacePage(answer);
    const auto streamed = streamedRacePage(text);
    if (parsed.has_value() != streamed.has_value()) {
        std::abort();
    }
    if (parsed && (parsed->items != streamed->items || parsed->skipped.size() != streamed->skipped.size() ||
                   parsed->continuationToken != streamed->continuationToken)) {
        std::abort();
    }

    if (answer.is_discarded()) {
        return 0;
    }
    for (const auto* value :
         {&answer, answer.is_object() && answer.contains("data") ? &answer["data"] : nullptr}) {
        if (!value) {
            continue;
        }
        readOrRefuse([&] { (void)SyncPage<ServerText>::decode(*value); });
        readOrRefuse([&] { (void)RankedSession::decode(*value); });
        readOrRefuse([&] { (void)ServerProfile::decode(*value); });
    }
    return 0;
}
