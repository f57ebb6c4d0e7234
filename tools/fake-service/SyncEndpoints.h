#pragma once

#include "data/db/Date.h"
#include "tools/fake-service/FakeService.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace keystrel::testing {

// The race push and pull, the text pull, upload and deletion, and the ranked-race start of the fake service,
// each for the account of the request's live access token (401 without one), kept by the account's id.
//
// A pushed race is checked as the service checks it: its signature must verify over the race payload that
// the upload's own speed, times and finish date give, with the markers and the public half of a key that
// the test makes up (`checkRaces`); such a race is valid and kept for the pull, one kept already is
// conflicted, and any other is invalid. Without a check every race is invalid. An uploaded text is kept
// for the pull, in place of one with its id (`answerRepeatedTextsAsConflicts` refuses that one instead).
// Pulls page by continuation token through the races or texts whose sync date lies after "LastSyncDate", in
// the order of those dates. The ranked start deals the text set for the language (a text of its own else)
// with the fastest kept ranked race on it as the best run. Scripted faults come first, as for every path.
class SyncEndpoints {
public:
    struct RaceCheck {
        std::string publicKeyPem;
        std::string start;
        std::string separator;
        std::string end;
    };

    explicit SyncEndpoints(FakeService& service);

    void checkRaces(RaceCheck check);
    // From now on an upload of a text held already is refused as the service refuses it: 409 with a message
    // that starts with "Conflict".
    void answerRepeatedTextsAsConflicts();

    // Adds a race or a text of the account with this e-mail address, as the pull sends it, changed at
    // `syncDate`; whatever the test gives is sent unchecked, so a malformed record can be served too.
    void addPulledRace(const std::string& email, nlohmann::json race, Date syncDate);
    void addPulledText(const std::string& email, nlohmann::json text, Date syncDate);
    // What the account holds now: its races or texts in the order of their sync dates.
    [[nodiscard]] std::vector<nlohmann::json> races(const std::string& email) const;
    [[nodiscard]] std::vector<nlohmann::json> texts(const std::string& email) const;

    // The races and texts of every account, to start a later service with (`restore`).
    [[nodiscard]] nlohmann::json saved() const;
    void restore(const nlohmann::json& saved);

    // The text that the ranked start deals for the language.
    void setRankedText(const std::string& languageCode, nlohmann::json text);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace keystrel::testing
