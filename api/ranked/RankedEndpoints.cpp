/*
 * Asks the service for a ranked race with an authorized GET and has RankedSession::decode turn the
 * answer into the text and its best run.
 */
#include "api/auth/AuthSession.h"
#include "api/ranked/RankedStartQuery.h"

namespace keystrel {

RankedSession AuthSession::startRankedSession(const std::string& languageCode, float wpm,
                                              std::stop_token stop) {
    return authorizedSend(APIClient::Method::get, "api/v1/rankedsessions/start",
                          rankedStartQuery(languageCode, wpm), std::nullopt, RankedSession::decode,
                          std::move(stop));
}

} // namespace keystrel
