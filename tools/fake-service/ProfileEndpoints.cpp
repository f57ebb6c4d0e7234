/*
 * Serves and stores user profiles as JSON objects kept by user id. Requests go through
 * State::serve, which matches the path, resolves the account from the token and then reads,
 * changes or uploads; name and country changes are also written to the service's account. A
 * registration callback carries data the other way, from account to profile. State has its own
 * mutex for the profiles, apart from the service's lock.
 */
#include "tools/fake-service/ProfileEndpoints.h"

#include <map>
#include <mutex>
#include <random>
#include <string_view>

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

constexpr std::string_view profilePath = "api/v1/usersprofile";
constexpr std::string_view displayNamePath = "api/v1/usersprofile/displayname";
constexpr std::string_view countryPath = "api/v1/usersprofile/country";
constexpr std::string_view visibilityPath = "api/v1/usersprofile/leaderboard/profile/visibility";
constexpr std::string_view digestPath = "api/v1/usersprofile/statistical-digest";
constexpr std::string_view picturePath = "api/v1/usersprofile/picture";
constexpr std::size_t largestPicture = 2 * 1024 * 1024;

// The request's body as the one JSON string it must be.
std::optional<std::string> bareString(const RecordedRequest& request) {
    // With exceptions off, a broken body becomes a discarded value, which isn't a string, so it is
    // refused like any other wrong type.
    const auto body = nlohmann::json::parse(request.body, nullptr, false);
    return body.is_string() ? std::optional(body.get<std::string>()) : std::nullopt;
}

std::string pictureName() {
    // One generator per thread, so names can be drawn without a lock. Sixteen hex digits carry 64
    // random bits, which makes a clash between two uploads very unlikely.
    thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char hex[] = "0123456789abcdef";
    std::string name;
    for (int i = 0; i < 16; ++i) {
        name += hex[random() & 0xFU];
    }
    return name;
}

} // namespace

// Held through a shared_ptr by ProfileEndpoints and by both callbacks it registers with the
// service.
struct ProfileEndpoints::State {
    explicit State(FakeService& service) : service(service) {}

    // The caller must hold mutex, and keep it while using the returned reference. Defaults are
    // filled in only when the entry is made here, so one that setProfile or restore made earlier
    // is returned as it is.
    nlohmann::json& profileOf(const FakeService::AccountView& account) {
        auto [found, made] = profiles.try_emplace(account.userId);
        if (made) {
            found->second = {{"userId", account.userId},      {"displayName", account.displayName},
                             {"country", account.country},    {"profilePicture", nullptr},
                             {"showMyDetailsGlobally", true}, {"sendMeStatisticalUpdates", true}};
        }
        return found->second;
    }

    std::optional<Answer> serve(const RecordedRequest& request) {
        const bool patch = request.method == "PATCH";
        const bool known = (request.path == profilePath && request.method == "GET") ||
                           (patch && (request.path == displayNamePath || request.path == countryPath ||
                                      request.path == visibilityPath || request.path == digestPath ||
                                      request.path == picturePath));
        // This comes before the token check, so that a path of another endpoint is passed on
        // instead of being answered with 401.
        if (!known) {
            return std::nullopt;
        }
        const auto account = service.accountOf(request);
        if (!account) {
            return Answer{401, nullptr};
        }
        // change locks mutex itself, and std::mutex can't be locked twice by one thread, so this
        // branch must stay above the lock below.
        if (request.path == displayNamePath || request.path == countryPath) {
            return change(*account, request);
        }
        std::scoped_lock guard(mutex);
        nlohmann::json& profile = profileOf(*account);
        if (request.path == profilePath) {
            return Answer{200, {{"data", profile}}};
        }
        if (request.path == visibilityPath || request.path == digestPath) {
            auto& flag = profile[request.path == visibilityPath ? "showMyDetailsGlobally"
                                                                : "sendMeStatisticalUpdates"];
            // The request's body isn't read: each call flips the switch. A missing or non-boolean
            // flag counts as on, so its first flip turns it off.
            flag = !(flag.is_boolean() ? flag.get<bool>() : true);
            return Answer{204, nullptr};
        }
        return upload(profile, request);
    }

    // The name or the country, in the profile and in the account, so that the boards and the tokens issued
    // later carry it too.
    Answer change(const FakeService::AccountView& account, const RecordedRequest& request) {
        const auto value = bareString(request);
        if (!value) {
            return FakeService::refusal(400, "The body is not one JSON string.");
        }
        const bool name = request.path == displayNamePath;
        // size() counts bytes, not characters: 50 characters of four UTF-8 bytes each make 200.
        if (name && (value->empty() || value->size() > 200)) {
            return FakeService::refusal(400, "Display name must be 3 to 50 characters.");
        }
        if (!name && value->size() != 2) {
            return FakeService::refusal(400, "The country is not a two-letter code.");
        }
        const char* member = name ? "displayName" : "country";
        {
            // The block ends the lock before setAccountDetails takes the service's, so the two are
            // not held together here.
            std::scoped_lock guard(mutex);
            profileOf(account)[member] = *value;
        }
        // Exactly one of the two is given; the nullopt leaves the account's other detail alone.
        service.setAccountDetails(account.userId, name ? value : std::nullopt, name ? std::nullopt : value);
        return Answer{200, {{"data", {{member, *value}}}}};
    }

    // A guest that registers takes the name and country it registered with.
    void registered(const FakeService::AccountView& account) {
        std::scoped_lock guard(mutex);
        // An account without a profile is skipped, because profileOf will copy the new name and
        // country from the account when it is first asked for.
        if (const auto found = profiles.find(account.userId); found != profiles.end()) {
            found->second["displayName"] = account.displayName;
            found->second["country"] = account.country;
        }
    }

    // Runs with mutex already held by serve, which also keeps the profile reference valid. The
    // checks go from the form's shape to the type to the size, and the profile changes only after
    // all have passed.
    Answer upload(nlohmann::json& profile, const RecordedRequest& request) {
        if (request.files.size() != 1 || request.files[0].fieldName != "file") {
            return FakeService::refusal(400, "The picture must be one part named file.");
        }
        const RecordedFile& file = request.files[0];
        if (file.contentType != "image/png" && file.contentType != "image/jpeg") {
            return FakeService::refusal(415, "The picture must be a PNG or a JPEG image.");
        }
        if (file.content.empty() || file.content.size() > largestPicture) {
            return FakeService::refusal(413, "The picture is empty or larger than 2 MiB.");
        }
        const std::string path =
            "pictures/" + pictureName() + (file.contentType == "image/png" ? ".png" : ".jpg");
        // Published before the profile names it, so the address already leads to the picture when
        // a client sees it.
        service.publishFile(path, file.content, file.contentType);
        const std::string address = service.baseURL() + "/" + path;
        profile["profilePicture"] = address;
        return {200, {{"data", address}}};
    }

    // Not owned: the service must outlive this state.
    FakeService& service;
    mutable std::mutex mutex;
    // Keyed by user id and not by email, as profileOf and registered look profiles up by id.
    std::map<std::string, nlohmann::json, std::less<>> profiles;
};

ProfileEndpoints::ProfileEndpoints(FakeService& service) : state_(std::make_shared<State>(service)) {
    // Each callback holds its own shared_ptr, so the state lives on in the service even after the
    // ProfileEndpoints object is gone.
    service.addEndpoint([state = state_](const RecordedRequest& request) { return state->serve(request); });
    service.onRegistered(
        [state = state_](const FakeService::AccountView& account) { state->registered(account); });
}

std::optional<nlohmann::json> ProfileEndpoints::profile(const std::string& email) const {
    // An email the service doesn't know is used as the key itself, so a user id works here too.
    // The id is looked up before the lock is taken, which keeps the two locks apart.
    const auto userId = state_->service.userIdOf(email).value_or(email);
    std::scoped_lock guard(state_->mutex);
    const auto found = state_->profiles.find(userId);
    return found == state_->profiles.end() ? std::nullopt : std::optional(found->second);
}

void ProfileEndpoints::setProfile(const std::string& email, const nlohmann::json& members) {
    const auto userId = state_->service.userIdOf(email).value_or(email);
    std::scoped_lock guard(state_->mutex);
    // operator[] makes a null entry for a new id, which must become an object before members can
    // be merged. update replaces whole top-level members and leaves the others.
    auto& profile = state_->profiles[userId];
    if (!profile.is_object()) {
        profile = nlohmann::json::object();
    }
    profile.update(members);
}

nlohmann::json ProfileEndpoints::saved() const {
    std::scoped_lock guard(state_->mutex);
    return state_->profiles;
}

// Merges into the present profiles: a saved one replaces the profile with the same id, and entries
// that aren't objects are skipped.
void ProfileEndpoints::restore(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        return;
    }
    std::scoped_lock guard(state_->mutex);
    for (const auto& [userId, profile] : saved.items()) {
        if (profile.is_object()) {
            state_->profiles[userId] = profile;
        }
    }
}

} // namespace keystrel::testing
