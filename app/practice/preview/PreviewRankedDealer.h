#pragma once

#include "api/ranked/RankedRaceDealing.h"
#include "texts/BuiltInContent.h"

#include <chrono>

namespace keystrel {

// Stands in for the service in the preview: after a short wait it deals a built-in text of the language,
// under an id of its own, with a best run typed evenly at 42 words per minute by "Preview Racer".
class PreviewRankedDealer final : public RankedRaceDealing {
public:
    explicit PreviewRankedDealer(BuiltInContent content,
                                 std::chrono::milliseconds wait = std::chrono::milliseconds(600));

    [[nodiscard]] RankedSession startRankedSession(const std::string& languageCode, float wpm,
                                                   std::stop_token stop) override;

private:
    BuiltInContent content_;
    std::chrono::milliseconds wait_;
};

} // namespace keystrel
