#pragma once

#include "ServiceTestSupport.h"
#include "tools/fake-service/ContentEndpoints.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace keystrel::testing {

using QueryItems = std::vector<std::pair<std::string, std::string>>;

// A session whose guest is registered with the fake service, which also serves the album store, reviews,
// leaderboards, customization, rewards and notices.
class ContentFixture : public SessionFixture {
protected:
    ContentFixture() { static_cast<void>(session->restore(localUserId, {})); }

    // The one request that reached `path`.
    [[nodiscard]] RecordedRequest onlyRequest(std::string_view path) const {
        const auto received = service.requests(path);
        EXPECT_EQ(received.size(), 1U) << path;
        return received.empty() ? RecordedRequest{} : received.back();
    }

    template <typename Call> static std::optional<APIError> failureOf(Call&& call) {
        try {
            call();
            return std::nullopt;
        } catch (const APIError& error) {
            return error;
        }
    }

    ContentEndpoints content{service};
    std::unique_ptr<AuthSession> session = makeSession();
};

} // namespace keystrel::testing
