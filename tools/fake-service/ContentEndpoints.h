#pragma once

#include "tools/fake-service/FakeService.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace keystrel::testing {

// The album store, album pages, downloads and progress, reviews, leaderboards, card customization, rewards
// and notices of the fake service. Every endpoint but the alerts wants a live access token (401 without
// one). The reads answer with the data set for their path, or else with an empty record of their kind, or
// 404 for a record that names one album or folder; the writes answer 204 without a body. Saved
// customization is read back, and reward claims are checked like the service checks them: a claim whose
// signature does not verify is refused (400), one that is held already answers 409, and the rest join the
// reward list. Scripted faults (`FakeService::script`) come first, as for every path.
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

    // The "data" that the reads of `path` (as `RecordedRequest::path`) answer with.
    void setData(const std::string& path, nlohmann::json data);
    // What the reads of `path` answer with now.
    [[nodiscard]] nlohmann::json data(const std::string& path) const;
    // Without a check every claim is refused: the service cannot tell a real one.
    void checkClaims(ClaimCheck check);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace keystrel::testing
