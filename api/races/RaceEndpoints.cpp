/*
 * Pushes finished races to the service and pulls stored ones back, both as authorized requests of
 * the session. A push splits the uploads into a written body and the races that could not be
 * written, then returns that second list beside the service's verdicts. A pull passes the answer's
 * text to a reader that works on it as a stream.
 */
#include "api/auth/AuthSession.h"
#include "api/races/PulledRacePage.h"

namespace keystrel {

using Method = APIClient::Method;

namespace {

constexpr std::string_view racePushPath = "api/v2/usersprofile/typing/race";
constexpr std::string_view racePullPath = "api/v2/usersprofile/typing/sync";

} // namespace

RacePushOutcome AuthSession::pushRaces(const std::vector<RaceUpload>& uploads, std::stop_token stop) {
    RacePushBody body = RacePushBody::of(uploads);
    RacePushOutcome outcome;
    outcome.unwritable = std::move(body.unwritable);
    // When no upload could be written, no request goes out and the results stay empty.
    if (!body.sent.empty()) {
        outcome.results = authorizedSend(Method::post, racePushPath, {}, JsonText{std::move(body.json)},
                                         RacePushResult::decodeResults, std::move(stop));
    }
    return outcome;
}

SyncPage<PulledRace> AuthSession::pullRaces(Date lastSync,
                                            const std::optional<std::string>& continuationToken,
                                            int64_t pageSize, std::stop_token stop) {
    return decodedAnswer(authorizedSendText(Method::get, racePullPath,
                                            syncPageQuery(lastSync, continuationToken, pageSize),
                                            std::nullopt, std::move(stop)),
                         readPulledRacePage);
}

} // namespace keystrel
