#include "api/ranked/RankedSession.h"

#include "api/formats/DotNetFormat.h"
#include "api/formats/ServiceJson.h"

#include <cmath>

namespace keystrel {

RankedSession RankedSession::decode(const nlohmann::json& data) {
    requireObject(data, "a ranked session");
    RankedSession session;
    session.text = ServerText::decode(requiredMember(data, "typingText"));
    if (const auto* best = presentMember(data, "textRace")) {
        session.best = BestRun::decode(*best);
    }
    return session;
}

std::vector<std::pair<std::string, std::string>> rankedStartQuery(const std::string& languageCode,
                                                                  float wpm) {
    return {{"languageCode", languageCode},
            {"wpm", DotNetFormat::numberText(std::isfinite(wpm) ? wpm : 0.0F)}};
}

} // namespace keystrel
