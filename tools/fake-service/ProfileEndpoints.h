#pragma once

#include "tools/fake-service/FakeService.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace keystrel::testing {

// The profile endpoints of the fake service, for the account of the request's live access token (401 without
// one): the profile, the display name and country changes, the two switches and the picture upload. A profile
// starts from the account's own name and country with both switches on; a name or country change changes
// the account's too, and a guest that registers takes its new name and country into its profile. An
// uploaded picture (a PNG or JPEG part named "file", at most 2 MiB) is published under "pictures/" on the
// service itself, whose address the upload answers with. Scripted faults come first, as for every path.
class ProfileEndpoints {
public:
    explicit ProfileEndpoints(FakeService& service);

    // The profile as the service sends it; none for an account that has not asked for it yet.
    [[nodiscard]] std::optional<nlohmann::json> profile(const std::string& email) const;
    // Replaces members of the profile with those of `members`; set before the account first asks for it, the
    // profile holds only them.
    void setProfile(const std::string& email, const nlohmann::json& members);

    // Every account's profile, kept by the account's id, to start a later service with (`restore`).
    [[nodiscard]] nlohmann::json saved() const;
    void restore(const nlohmann::json& saved);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace keystrel::testing
