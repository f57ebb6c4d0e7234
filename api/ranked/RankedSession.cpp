/*
 * Reads a dealt ranked race by handing the text and the optional best run to their own decoders,
 * whose errors pass through.
 */
#include "api/ranked/RankedSession.h"

#include "api/formats/ServiceJson.h"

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

} // namespace keystrel
