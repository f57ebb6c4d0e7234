#pragma once

#include "tools/fake-service/FakeService.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace keystrel::testing {

// The album store, album pages, downloads and progress, reviews, leaderboards, card customization, rewards
// and notices of the fake service. Every endpoint but the alerts wants a live access token (401 without
// one). The reads answer with the data set for their path, or else with an empty record of their kind, or
// 404 for a record that names one album or folder; the writes answer 204 without a body. Each account's
// customization, rewards, reviews and album progress are kept by its id and read back: its reviews beside
// every other account's with their figures, an album step's attempt as the album's progress. Reward claims
// are checked like the service checks them: a claim whose signature does not verify is refused (400), one
// that is held already answers 409, and the rest join the account's reward list. Scripted faults
// (`FakeService::script`) come first, as for every path.
class ContentEndpoints {
public:
    // The markers of the claims' payload and the public half of the key that signs them; both made up by
    // the test.
    struct ClaimCheck {
        std::string publicKeyPem;
        std::string start;
        std::string separator;
        std::string end;
    };

    // Adds the endpoints to `service`, which serves them as long as it runs.
    explicit ContentEndpoints(FakeService& service);

    // The content file of the hand-run service: one JSON object whose members are request paths and the
    // data their reads answer. Throws `std::runtime_error` that names the file and what is wrong with it.
    [[nodiscard]] static nlohmann::json readContentFile(const std::filesystem::path& file);

    // The "data" that the reads of `path` (as `RecordedRequest::path`) answer with.
    void setData(const std::string& path, nlohmann::json data);
    // What the reads of `path` answer with now.
    [[nodiscard]] nlohmann::json data(const std::string& path) const;
    // Without a check every claim is refused: the service cannot tell a real one.
    void checkClaims(ClaimCheck check);
    // From now on the boards add the row of the account that reads them ("userItem"), derived from its
    // races (those of `racesOf` its e-mail address), its country, its card style and the picture of its
    // profile (`profileOf`, when given), and list it among their racers (`placeYouRow`).
    void deriveYouRows(std::function<std::vector<nlohmann::json>(const std::string& email)> racesOf,
                       std::function<nlohmann::json(const std::string& email)> profileOf = {});
    // The row of the request's account on a board of these items (ranked or practice), as the boards add it;
    // null without `deriveYouRows`, a live token or a race of its on such a board.
    [[nodiscard]] nlohmann::json youRow(const RecordedRequest& request, bool ranked,
                                        const nlohmann::json& boardItems) const;
    // The rewards the account with this e-mail address holds.
    [[nodiscard]] nlohmann::json rewards(const std::string& email) const;

    // What every account saved, reviewed and progressed, to start a later service with (`restore`).
    [[nodiscard]] nlohmann::json saved() const;
    void restore(const nlohmann::json& saved);

private:
    struct State;
    FakeService& service_;
    std::shared_ptr<State> state_;
};

} // namespace keystrel::testing
