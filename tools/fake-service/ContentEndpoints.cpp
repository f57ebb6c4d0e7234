#include "tools/fake-service/ContentEndpoints.h"

#include "tools/fake-service/SignatureCheck.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

constexpr std::string_view customizationPath = "api/v2/UsersProfile/customization";
constexpr std::string_view entitlementsPath = "api/v2/UsersProfile/entitlements";

std::vector<std::string_view> segments(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        const auto slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            return parts;
        }
        path.remove_prefix(slash + 1);
    }
}

// "*" stands for any one segment.
bool matches(std::string_view pattern, std::string_view path) {
    const auto wanted = segments(pattern);
    const auto given = segments(path);
    if (wanted.size() != given.size()) {
        return false;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] != "*" && wanted[i] != given[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

struct ContentEndpoints::State {
    using Serve = std::function<Answer(State&, const RecordedRequest&)>;
    struct Route {
        std::string method;
        std::string pattern;
        bool authorized;
        Serve serve;
    };

    // A read of the data set for its path, or of `fallback` when none is.
    static Route read(std::string pattern, nlohmann::json fallback, bool authorized = true) {
        return {"GET", std::move(pattern), authorized,
                [fallback = std::move(fallback)](State& state, const RecordedRequest& request) {
                    auto data = state.dataAt(request.path);
                    return Answer{200, {{"data", data.is_null() ? fallback : std::move(data)}}};
                }};
    }

    // A read of one named record, which the service does not know unless it was set.
    static Route record(std::string pattern) {
        return {"GET", std::move(pattern), true, [](State& state, const RecordedRequest& request) {
                    auto data = state.dataAt(request.path);
                    return data.is_null() ? FakeService::refusal(404, "Not found.")
                                          : Answer{200, {{"data", std::move(data)}}};
                }};
    }

    static Route write(std::string method, std::string pattern) {
        return {std::move(method), std::move(pattern), true, [](State&, const RecordedRequest&) {
                    return Answer{204, nullptr};
                }};
    }

    static std::vector<Route> routes() {
        const nlohmann::json emptyPage{{"folders", nlohmann::json::array()},
                                       {"items", nlohmann::json::array()}};
        const nlohmann::json emptyBoard{
            {"paginationItems", nlohmann::json::array()}, {"pageNumber", 1}, {"totalPages", 0}};
        return {
            read("api/v2/albums/storefront", {{"sections", nlohmann::json::array()}}),
            read("api/v2/albums/browse", emptyPage),
            read("api/v2/albums/search", emptyPage),
            read("api/v1/albums/owned/*", emptyPage),
            record("api/v1/albums/default/*"),
            record("api/v2/albums/folders/*"),
            record("api/v1/albums/*/metadata"),
            record("api/v1/albums/*"),
            write("POST", "api/v1/albums/*/acquire"),
            record("api/v1/usersprofile/album/*/progress"),
            write("POST", "api/v1/usersprofile/album/sync"),
            read("api/v1/reviews", {{"items", nlohmann::json::array()}}),
            write("PUT", "api/v1/reviews"),
            write("DELETE", "api/v1/reviews/*"),
            read("api/v1/leaderboards/leaderboard", emptyBoard),
            read("api/v1/leaderboards/practice", emptyBoard),
            read("api/v1/leaderboards/session", {{"topRaces", nlohmann::json::array()}}),
            read(std::string(customizationPath), nlohmann::json::object()),
            {"PUT", std::string(customizationPath), true, &State::saveCustomization},
            read(std::string(entitlementsPath), nlohmann::json::array()),
            {"POST", std::string(entitlementsPath), true, &State::claim},
            read("api/v1/Alerts", nlohmann::json::array(), false),
            read("api/v1/Announcements", nlohmann::json::array()),
        };
    }

    nlohmann::json dataAt(const std::string& path) {
        std::scoped_lock guard(mutex);
        const auto found = data.find(path);
        return found == data.end() ? nlohmann::json() : found->second;
    }

    Answer saveCustomization(const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) {
            return FakeService::refusal(400, "The customization is not a JSON object.");
        }
        nlohmann::json stored = nlohmann::json::object();
        for (const auto* key : {"avatarId", "cardStyleJson"}) {
            if (const auto value = body.find(key); value != body.end() && value->is_string()) {
                stored[key] = *value;
            }
        }
        std::scoped_lock guard(mutex);
        data[std::string(customizationPath)] = stored;
        return {200, {{"data", stored}}};
    }

    Answer claim(const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::map<std::string, std::string> fields;
        for (const auto* key : {"itemType", "itemId", "source", "unlockedAt", "signature"}) {
            const auto value = body.is_object() ? body.find(key) : body.end();
            if (!body.is_object() || value == body.end() || !value->is_string()) {
                return FakeService::refusal(400, std::string("The claim's ") + key + " is missing.");
            }
            fields[key] = value->get<std::string>();
        }
        // The unlock time as sent, 2024-01-02T21:30:05Z, is signed as 2024-01-02 21:30:05.
        const std::string& unlockedAt = fields["unlockedAt"];
        if (unlockedAt.size() != 20 || unlockedAt[10] != 'T' || unlockedAt[19] != 'Z') {
            return FakeService::refusal(
                400, "The claim's unlock time is not a UTC date and time in whole seconds.");
        }
        std::scoped_lock guard(mutex);
        if (!check) {
            return FakeService::refusal(400, "This service takes no claims.");
        }
        const std::string payload = check->start + fields["itemType"] + check->separator + fields["itemId"] +
                                    check->separator + unlockedAt.substr(0, 10) + " " +
                                    unlockedAt.substr(11, 8) + check->end;
        if (!verifiesSignature(check->publicKeyPem, payload, fields["signature"])) {
            return FakeService::refusal(400, "The claim's signature does not verify.");
        }
        auto& rewards = data[std::string(entitlementsPath)];
        if (!rewards.is_array()) {
            rewards = nlohmann::json::array();
        }
        for (const auto& reward : rewards) {
            if (reward.value("itemType", "") == fields["itemType"] &&
                reward.value("itemId", "") == fields["itemId"]) {
                return FakeService::refusal(409, "The reward is held already.");
            }
        }
        rewards.push_back({{"itemType", fields["itemType"]},
                           {"itemId", fields["itemId"]},
                           {"source", fields["source"]},
                           {"unlockedAt", unlockedAt}});
        return {204, nullptr};
    }

    std::optional<Answer> serve(const FakeService& service, const RecordedRequest& request) {
        for (const auto& route : routes()) {
            if (route.method == request.method && matches(route.pattern, request.path)) {
                if (route.authorized && !service.isAuthorized(request)) {
                    return Answer{401, nullptr};
                }
                return route.serve(*this, request);
            }
        }
        return std::nullopt;
    }

    std::mutex mutex;
    std::map<std::string, nlohmann::json, std::less<>> data;
    std::optional<ClaimCheck> check;
};

ContentEndpoints::ContentEndpoints(FakeService& service) : state_(std::make_shared<State>()) {
    service.addEndpoint([state = state_, &service](const RecordedRequest& request) {
        return state->serve(service, request);
    });
}

void ContentEndpoints::setData(const std::string& path, nlohmann::json data) {
    std::scoped_lock guard(state_->mutex);
    state_->data[path] = std::move(data);
}

nlohmann::json ContentEndpoints::data(const std::string& path) const {
    return state_->dataAt(path);
}

void ContentEndpoints::checkClaims(ClaimCheck check) {
    std::scoped_lock guard(state_->mutex);
    state_->check = std::move(check);
}

} // namespace keystrel::testing
