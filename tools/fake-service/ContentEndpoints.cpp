/*
 * Answers a fake service's content requests from memory: albums, reviews, progress, leaderboards,
 * customization and rewards. The constructor adds one endpoint to the service; a request passes to
 * State::serve, which finds the first route with its method and path, checks the account and runs
 * the route's handler. Answers come from two stores, the data a test sets by request path and what
 * each account has saved through requests, and an account's own holdings go before the set data.
 * One mutex guards both stores, the claim check and the callbacks. saved() and restore() carry the
 * accounts' holdings across runs, but not the set data, the check or the callbacks.
 */
#include "tools/fake-service/ContentEndpoints.h"

#include "data/db/Uuid.h"
#include "tools/fake-service/SignatureCheck.h"
#include "tools/fake-service/YouRow.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

constexpr std::string_view customizationPath = "api/v2/UsersProfile/customization";
// Besides naming two routes, this is the key under which the starting rewards are looked up in the
// set data, so rewards set under another path are not found.
constexpr std::string_view entitlementsPath = "api/v2/UsersProfile/entitlements";

// Splits at each slash and keeps empty parts: "a/b" gives two, "a/b/" gives three with an empty
// last one, and an empty path gives one empty part. The views point into the caller's text, which
// must outlive them.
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

// The first item of that name wins, and a missing one reads the same as an empty one.
std::string queryItem(const RecordedRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.query) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

// The album id of "api/v1/usersprofile/album/<id>/progress" and "api/v1/reviews/<id>", in lower case.
std::string lowerCased(std::string text) {
    // Only A to Z change, whatever the locale: 'A' is 65 and becomes 97. Ids are lowered both when
    // stored and when looked up, so the same id in another case finds the same record.
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return text;
}

std::string segment(std::string_view path, std::size_t index) {
    const auto parts = segments(path);
    // An index past the end gives an empty string, which then matches no ordinary id.
    return index < parts.size() ? lowerCased(std::string(parts[index])) : std::string();
}

// As the service writes its dates: seven digits of fraction and "Z".
std::string serviceDateText(Date date) {
    std::string text = dateText(date);
    // Index 10 is the character between the date and the time, as in "2024-01-02 21:30:05", and
    // the four zeros fill the fraction up to seven digits. Both rely on dateText() writing that
    // layout with three digits of fraction.
    text[10] = 'T';
    return text + "0000Z";
}

} // namespace

// Owned jointly by ContentEndpoints and the endpoint it registers. The mutex is not recursive, so
// a method that locks it, dataAt() among them, must not be called while it is held;
// rewardsHeldBy() is the reverse and needs the caller to hold it.
struct ContentEndpoints::State {
    using Account = FakeService::AccountView;
    using Serve = std::function<Answer(State&, const RecordedRequest&, const Account&)>;

    // What one account keeps: what it saved, and its reviews and album progress by album id.
    struct Holdings {
        // Null means that the account never saved any, and reads then fall back to the data set
        // for the path. An empty object or array counts as saved and hides that data, so the two
        // must not be mixed up. The same holds for the rewards.
        nlohmann::json customization;
        nlohmann::json rewards;
        std::map<std::string, nlohmann::json, std::less<>> reviews;
        std::map<std::string, nlohmann::json, std::less<>> progress;
    };
    struct Route {
        std::string method;
        std::string pattern;
        // When false, a request without an account is still served, and its handler gets a default
        // Account.
        bool authorized;
        // Takes lambdas and pointers to State's member functions alike; for the latter,
        // std::function calls the member on its first argument, the State.
        Serve serve;
    };

    // A read of the data set for its path, or of `fallback` when none is.
    static Route read(std::string pattern, nlohmann::json fallback, bool authorized = true) {
        return {
            "GET", std::move(pattern), authorized,
            [fallback = std::move(fallback)](State& state, const RecordedRequest& request, const Account&) {
                auto data = state.dataAt(request.path);
                // The fallback is copied into the answer and the route keeps its own, while the
                // data is already a private copy from dataAt() and can be moved.
                return Answer{200, {{"data", data.is_null() ? fallback : std::move(data)}}};
            }};
    }

    // A read of one named record, which the service does not know unless it was set.
    static Route record(std::string pattern) {
        return {"GET", std::move(pattern), true,
                [](State& state, const RecordedRequest& request, const Account&) {
                    auto data = state.dataAt(request.path);
                    return data.is_null() ? FakeService::refusal(404, "Not found.")
                                          : Answer{200, {{"data", std::move(data)}}};
                }};
    }

    // Accepts the request without reading or storing anything, so an acquired album does not turn
    // up in later reads.
    static Route write(std::string method, std::string pattern) {
        return {std::move(method), std::move(pattern), true,
                [](State&, const RecordedRequest&, const Account&) {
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
            {"GET", "api/v1/usersprofile/album/*/progress", true, &State::progressOf},
            {"POST", "api/v1/usersprofile/album/sync", true, &State::saveAttempt},
            {"GET", "api/v1/reviews", true, &State::reviewsOf},
            {"PUT", "api/v1/reviews", true, &State::saveReview},
            {"DELETE", "api/v1/reviews/*", true, &State::deleteReview},
            board("api/v1/leaderboards/leaderboard", emptyBoard, true),
            board("api/v1/leaderboards/practice", emptyBoard, false),
            read("api/v1/leaderboards/session", {{"topRaces", nlohmann::json::array()}}),
            {"GET", std::string(customizationPath), true, &State::customizationOf},
            {"PUT", std::string(customizationPath), true, &State::saveCustomization},
            {"GET", std::string(entitlementsPath), true, &State::rewardsOf},
            {"POST", std::string(entitlementsPath), true, &State::claim},
            read("api/v1/Alerts", nlohmann::json::array(), false),
            read("api/v1/Announcements", nlohmann::json::array()),
        };
    }

    // Returns a copy, so callers can use it after the lock is released. Null stands both for a
    // path with no data and for one set to null.
    nlohmann::json dataAt(const std::string& path) {
        std::scoped_lock guard(mutex);
        const auto found = data.find(path);
        return found == data.end() ? nlohmann::json() : found->second;
    }

    Answer progressOf(const RecordedRequest& request, const Account& account) {
        std::scoped_lock guard(mutex);
        // Indexing gives an account seen for the first time empty holdings, so it will also appear
        // in saved(), with nothing in them.
        const auto& progress = accounts[account.userId].progress;
        // Counted from 0 in "api/v1/usersprofile/album/<id>/progress", the id is segment 4.
        // Progress saved by the account goes before progress set for the path, which is looked up
        // by the path exactly as sent.
        if (const auto found = progress.find(segment(request.path, 4)); found != progress.end()) {
            return {200, {{"data", found->second}}};
        }
        const auto set = data.find(request.path);
        return set == data.end() ? FakeService::refusal(404, "Not found.")
                                 : Answer{200, {{"data", set->second}}};
    }

    // An album step's attempt: the run becomes the album's active run, and the step's progress replaces the
    // one kept for its text.
    Answer saveAttempt(const RecordedRequest& request, const Account& account) {
        // With exceptions turned off, malformed JSON gives a discarded value that is not an
        // object, so it ends in the 400 below like an incomplete body.
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        // Reads a string member in lower case, and gives an empty string for a missing member,
        // another type or a parent that is no object, so one emptiness test covers all of these.
        const auto text = [&](const nlohmann::json& object, const char* key) {
            return object.is_object() && object.contains(key) && object[key].is_string()
                       ? lowerCased(object[key].get<std::string>())
                       : std::string();
        };
        const auto step = body.is_object() ? body.value("stepProgress", nlohmann::json()) : nlohmann::json();
        const auto run = body.is_object() ? body.value("albumRun", nlohmann::json()) : nlohmann::json();
        const std::string albumId = text(body, "albumId");
        // Everything is checked before the lock and before the map is indexed, so a refused
        // attempt leaves no empty progress behind.
        if (albumId.empty() || text(step, "typingTextId").empty() || !run.is_object()) {
            return FakeService::refusal(400, "The attempt needs an album id, a step's progress and a run.");
        }
        std::scoped_lock guard(mutex);
        auto& progress = accounts[account.userId].progress[albumId];
        // A new map entry starts as null and needs its step list before the loop below reads it.
        if (!progress.is_object()) {
            progress = {{"stepProgresses", nlohmann::json::array()}};
        }
        progress["activeRun"] = run;
        nlohmann::json steps = nlohmann::json::array();
        // Copies the steps of other texts and then adds the new one at the end. With A and B kept,
        // an attempt at A leaves B, A, so each text has at most one entry and the latest attempt
        // comes last.
        for (const auto& kept : progress["stepProgresses"]) {
            if (text(kept, "typingTextId") != text(step, "typingTextId")) {
                steps.push_back(kept);
            }
        }
        steps.push_back(step);
        progress["stepProgresses"] = std::move(steps);
        return {204, nullptr};
    }

    // The album's reviews by every account, with their figures and the account's own.
    Answer reviewsOf(const RecordedRequest& request, const Account& account) {
        const std::string albumId = lowerCased(queryItem(request, "EntityId"));
        std::scoped_lock guard(mutex);
        nlohmann::json items = nlohmann::json::array();
        std::array<int, 5> counts{};
        double total = 0;
        nlohmann::json own;
        // Reviews are kept per account, so the album's list is gathered by going through all
        // accounts, in the order of their user ids.
        for (const auto& [userId, holdings] : accounts) {
            const auto found = holdings.reviews.find(albumId);
            if (found == holdings.reviews.end()) {
                continue;
            }
            items.push_back(found->second);
            // The clamp keeps the index below within the five counters: a stored rating of 7
            // counts as 5 in the figures, while the item itself still shows 7. A 5 and a 2 give an
            // average of 3.5.
            const int rating = std::clamp(found->second.value("rating", 1), 1, 5);
            ++counts[static_cast<std::size_t>(rating - 1)];
            total += rating;
            if (userId == account.userId) {
                own = found->second;
            }
        }
        // Data set for the path shows only while no account has reviewed this album; the first
        // real review replaces it rather than joining it. Returning here also keeps the average
        // from dividing by zero.
        if (items.empty()) {
            const auto set = data.find(request.path);
            return {200,
                    {{"data",
                      set != data.end() ? set->second : nlohmann::json{{"items", nlohmann::json::array()}}}}};
        }
        nlohmann::json page{{"items", items},
                            {"continuationToken", nullptr},
                            {"stats",
                             {{"averageRating", total / static_cast<double>(items.size())},
                              {"totalCount", items.size()},
                              {"oneStarCount", counts[0]},
                              {"twoStarCount", counts[1]},
                              {"threeStarCount", counts[2]},
                              {"fourStarCount", counts[3]},
                              {"fiveStarCount", counts[4]}}}};
        // The member is left out, not sent as null, when the account has no review of this album.
        if (!own.is_null()) {
            page["userReview"] = own;
        }
        return {200, {{"data", std::move(page)}}};
    }

    Answer saveReview(const RecordedRequest& request, const Account& account) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        const auto entity = body.is_object() ? body.value("entityId", nlohmann::json()) : nlohmann::json();
        const auto rating = body.is_object() ? body.value("rating", nlohmann::json()) : nlohmann::json();
        // Only a whole number passes, so 4 is accepted and 4.5 or "4" is refused. The range is not
        // checked here; reviewsOf() clamps it for the figures.
        if (!entity.is_string() || !rating.is_number_integer()) {
            return FakeService::refusal(400, "The review needs an entity id and a rating.");
        }
        const std::string albumId = lowerCased(entity.get<std::string>());
        std::scoped_lock guard(mutex);
        auto& review = accounts[account.userId].reviews[albumId];
        // An account has one review for an album. A second save finds an object here and keeps its
        // id and creation date while the rest is replaced; a new entry is null and gets a fresh id
        // and the current time.
        const bool edited = review.is_object();
        nlohmann::json saved{
            {"id", edited ? review["id"] : nlohmann::json(lowerCased(Uuid::random().text()))},
            {"entityId", albumId},
            {"userDetails",
             {{"userId", account.userId},
              {"displayName", account.displayName},
              {"countryCode", account.country}}},
            {"title", body.value("title", "")},
            {"body", body.value("body", "")},
            {"rating", rating},
            {"isEdited", edited},
            {"createdAt", edited ? review["createdAt"] : nlohmann::json(serviceDateText(systemNow()))}};
        review = std::move(saved);
        return {204, nullptr};
    }

    Answer deleteReview(const RecordedRequest& request, const Account& account) {
        std::scoped_lock guard(mutex);
        // In "api/v1/reviews/<id>" the id is segment 3. Erasing an album without a review does
        // nothing, so a repeated delete is answered with 204 as well.
        accounts[account.userId].reviews.erase(segment(request.path, 3));
        return {204, nullptr};
    }

    // A board as set for its path, with the account's own row derived from its races where it has any.
    static Route board(std::string pattern, nlohmann::json fallback, bool ranked) {
        // dataAt() and youRow() each take the lock for themselves, so this handler must not hold
        // it.
        return {"GET", std::move(pattern), true,
                [fallback = std::move(fallback), ranked](State& state, const RecordedRequest& request,
                                                         const Account& account) {
                    auto data = state.dataAt(request.path);
                    if (data.is_null()) {
                        data = fallback;
                    }
                    auto you = state.youRow(request, account, ranked,
                                            data.value("paginationItems", nlohmann::json::array()));
                    if (!you.is_null()) {
                        const auto size = queryItem(request, "PageSize");
                        int pageSize = 100;
                        // from_chars leaves the number as it is when the text is missing or not a
                        // number, so the page size stays 100; the max below turns 0 or a negative
                        // size into 1.
                        std::from_chars(size.data(), size.data() + size.size(), pageSize);
                        placeYouRow(data, std::move(you), std::max(1, pageSize));
                    }
                    return Answer{200, {{"data", std::move(data)}}};
                }};
    }

    // Gives null when no races callback is set, and the board then goes out without a derived row.
    nlohmann::json youRow(const RecordedRequest& request, const Account& account, bool ranked,
                          const nlohmann::json& items) {
        std::function<std::vector<nlohmann::json>(const std::string&)> races;
        std::function<nlohmann::json(const std::string&)> profile;
        nlohmann::json customization;
        {
            // The callbacks and the customization are copied under the lock and used after it is
            // released. A callback that reads back from these endpoints would otherwise wait for a
            // lock its own thread holds.
            std::scoped_lock guard(mutex);
            races = racesOf;
            profile = profileOf;
            customization = accounts[account.userId].customization;
        }
        if (!races) {
            return nullptr;
        }
        const auto language = queryItem(request, "LanguageCode");
        const auto country = queryItem(request, "Country");
        // The profile callback may be absent while the races one is set; the row is then derived
        // with a null profile.
        return derivedYouRow(account, races(account.email), customization,
                             profile ? profile(account.email) : nlohmann::json(), {ranked, language, country},
                             items);
    }

    Answer customizationOf(const RecordedRequest& request, const Account& account) {
        std::scoped_lock guard(mutex);
        // The saved customization goes first, then the data set for the path, then an empty
        // object, so the client always gets a "data" member.
        const auto& saved = accounts[account.userId].customization;
        const auto set = data.find(request.path);
        return {200,
                {{"data", !saved.is_null()    ? saved
                          : set != data.end() ? set->second
                                              : nlohmann::json::object()}}};
    }

    Answer saveCustomization(const RecordedRequest& request, const Account& account) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_object()) {
            return FakeService::refusal(400, "The customization is not a JSON object.");
        }
        // Just these two members are kept, and only as strings. The result replaces the earlier
        // customization instead of merging with it: saving an avatarId alone drops a cardStyleJson
        // saved before.
        nlohmann::json stored = nlohmann::json::object();
        for (const auto* key : {"avatarId", "cardStyleJson"}) {
            if (const auto value = body.find(key); value != body.end() && value->is_string()) {
                stored[key] = *value;
            }
        }
        std::scoped_lock guard(mutex);
        accounts[account.userId].customization = stored;
        return {200, {{"data", stored}}};
    }

    // The rewards the account holds; until it claims one, those set for the path (which its first claim
    // then joins).
    nlohmann::json& rewardsHeldBy(const std::string& userId) {
        auto& rewards = accounts[userId].rewards;
        if (rewards.is_null()) {
            const auto set = data.find(entitlementsPath);
            rewards = set != data.end() && set->second.is_array() ? set->second : nlohmann::json::array();
        }
        return rewards;
    }

    Answer rewardsOf(const RecordedRequest& request, const Account& account) {
        std::scoped_lock guard(mutex);
        // Reads without going through rewardsHeldBy(), so that looking at the rewards does not fix
        // the account's copy and data set later still shows.
        const auto& claimed = accounts[account.userId].rewards;
        const auto set = data.find(request.path);
        return {200,
                {{"data", !claimed.is_null()  ? claimed
                          : set != data.end() ? set->second
                                              : nlohmann::json::array()}}};
    }

    Answer claim(const RecordedRequest& request, const Account& account) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::map<std::string, std::string> fields;
        // The members are checked in this order, and the refusal names the first that is missing
        // or not a string.
        for (const auto* key : {"itemType", "itemId", "source", "unlockedAt", "signature"}) {
            const auto value = body.is_object() ? body.find(key) : body.end();
            if (!body.is_object() || value == body.end() || !value->is_string()) {
                return FakeService::refusal(400, std::string("The claim's ") + key + " is missing.");
            }
            fields[key] = value->get<std::string>();
        }
        // The unlock time as sent, 2024-01-02T21:30:05Z, is signed as 2024-01-02 21:30:05.
        const std::string& unlockedAt = fields["unlockedAt"];
        // The size is checked first, so the two indexes are within the text. In
        // 2024-01-02T21:30:05Z the T is at 10 and the Z at 19; a fraction of a second or an offset
        // such as +01:00 changes the length and is refused.
        if (unlockedAt.size() != 20 || unlockedAt[10] != 'T' || unlockedAt[19] != 'Z') {
            return FakeService::refusal(
                400, "The claim's unlock time is not a UTC date and time in whole seconds.");
        }
        std::scoped_lock guard(mutex);
        if (!check) {
            return FakeService::refusal(400, "This service takes no claims.");
        }
        // The payload has to match what the client signed byte for byte, including the configured
        // start, separator and end. Ten characters from 0 are the date and eight from 11 the time.
        const std::string payload = check->start + fields["itemType"] + check->separator + fields["itemId"] +
                                    check->separator + unlockedAt.substr(0, 10) + " " +
                                    unlockedAt.substr(11, 8) + check->end;
        if (!verifiesSignature(check->publicKeyPem, payload, fields["signature"])) {
            return FakeService::refusal(400, "The claim's signature does not verify.");
        }
        // Fetched only once the signature has verified, so a claim refused before this does not
        // create the account's own copy of the set rewards.
        auto& rewards = rewardsHeldBy(account.userId);
        for (const auto& reward : rewards) {
            // Type and id together identify a reward. The rewards set for the path count too, so
            // claiming one of those is answered with 409.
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

    // Runs without the lock, since the handlers take it themselves. Nullopt means that no route
    // fits, which is different from a 404 given by a route that does.
    std::optional<Answer> serve(const FakeService& service, const RecordedRequest& request) {
        for (const auto& route : routes()) {
            if (route.method == request.method && matches(route.pattern, request.path)) {
                const auto account = service.accountOf(request);
                // The account is checked only after a route has matched, so an unknown path gives
                // nullopt and not 401, even without an account.
                if (route.authorized && !account) {
                    return Answer{401, nullptr};
                }
                return route.serve(*this, request, account.value_or(Account{}));
            }
        }
        return std::nullopt;
    }

    std::mutex mutex;
    std::map<std::string, nlohmann::json, std::less<>> data;
    std::optional<ClaimCheck> check;
    std::map<std::string, Holdings, std::less<>> accounts;
    std::function<std::vector<nlohmann::json>(const std::string&)> racesOf;
    std::function<nlohmann::json(const std::string&)> profileOf;
};

// Each failure, whether the file cannot be opened, does not parse or holds something other than an
// object, becomes a runtime_error naming the file. An empty file counts as not being JSON.
nlohmann::json ContentEndpoints::readContentFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("The content file " + file.string() +
                                 " cannot be read: " + std::generic_category().message(errno));
    }
    nlohmann::json paths;
    try {
        paths = nlohmann::json::parse(stream);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("The content file " + file.string() + " is not JSON: " + error.what());
    }
    if (!paths.is_object()) {
        throw std::runtime_error("The content file " + file.string() +
                                 " must be one JSON object of request paths and their data");
    }
    return paths;
}

ContentEndpoints::ContentEndpoints(FakeService& service)
    : service_(service), state_(std::make_shared<State>()) {
    // The endpoint holds its own share of the state, so it can go on answering after this object
    // is gone. The service is captured by reference and must outlive the endpoint's calls.
    service.addEndpoint([state = state_, &service](const RecordedRequest& request) {
        return state->serve(service, request);
    });
}

void ContentEndpoints::setData(const std::string& path, nlohmann::json data) {
    std::scoped_lock guard(state_->mutex);
    // Replaces what was set for the path. The key is compared exactly with the request path, so it
    // needs the same case and no leading slash.
    state_->data[path] = std::move(data);
}

nlohmann::json ContentEndpoints::data(const std::string& path) const {
    return state_->dataAt(path);
}

void ContentEndpoints::checkClaims(ClaimCheck check) {
    std::scoped_lock guard(state_->mutex);
    // Until this is called, a well-formed claim is refused with 400, because there is no key to
    // verify it with.
    state_->check = std::move(check);
}

} // namespace keystrel::testing

namespace keystrel::testing {

// Both callbacks are given the account's email, not its user id. An empty racesOf turns the
// derived rows off again.
void ContentEndpoints::deriveYouRows(std::function<std::vector<nlohmann::json>(const std::string&)> racesOf,
                                     std::function<nlohmann::json(const std::string&)> profileOf) {
    std::scoped_lock guard(state_->mutex);
    state_->racesOf = std::move(racesOf);
    state_->profileOf = std::move(profileOf);
}

nlohmann::json ContentEndpoints::youRow(const RecordedRequest& request, bool ranked,
                                        const nlohmann::json& boardItems) const {
    const auto account = service_.accountOf(request);
    // Null when the request belongs to no account, as well as when no races callback is set.
    return account ? state_->youRow(request, *account, ranked, boardItems) : nlohmann::json();
}

nlohmann::json ContentEndpoints::rewards(const std::string& email) const {
    // The user id is looked up before the lock is taken. An email the service does not know is
    // itself used as the key, which normally finds no holdings and so gives the set rewards or an
    // empty array.
    const auto userId = service_.userIdOf(email).value_or(email);
    std::scoped_lock guard(state_->mutex);
    const auto& claimed = state_->accounts[userId].rewards;
    const auto set = state_->data.find(entitlementsPath);
    return !claimed.is_null() ? claimed : set != state_->data.end() ? set->second : nlohmann::json::array();
}

nlohmann::json ContentEndpoints::saved() const {
    std::scoped_lock guard(state_->mutex);
    nlohmann::json saved = nlohmann::json::object();
    for (const auto& [userId, holdings] : state_->accounts) {
        // Customization and rewards that were never saved are written as null, which restore()
        // reads back as null, so the fallback to the set data survives the round trip.
        saved[userId] = {{"customization", holdings.customization},
                         {"rewards", holdings.rewards},
                         {"reviews", holdings.reviews},
                         {"progress", holdings.progress}};
    }
    return saved;
}

void ContentEndpoints::restore(const nlohmann::json& saved) {
    // Anything that is not an object is passed over without an error, here for the whole and below
    // for a single account, so the remaining accounts are still restored.
    if (!saved.is_object()) {
        return;
    }
    std::scoped_lock guard(state_->mutex);
    for (const auto& [userId, kept] : saved.items()) {
        if (!kept.is_object()) {
            continue;
        }
        auto& holdings = state_->accounts[userId];
        // Customization and rewards are overwritten, with null where the member is missing.
        // Reviews and progress are merged by album id instead: records with the same id are
        // replaced and others already held stay.
        holdings.customization = kept.value("customization", nlohmann::json());
        holdings.rewards = kept.value("rewards", nlohmann::json());
        for (const auto& [key, map] :
             {std::pair{"reviews", &holdings.reviews}, std::pair{"progress", &holdings.progress}}) {
            if (const auto found = kept.find(key); found != kept.end() && found->is_object()) {
                for (const auto& [albumId, record] : found->items()) {
                    (*map)[albumId] = record;
                }
            }
        }
    }
}

} // namespace keystrel::testing
