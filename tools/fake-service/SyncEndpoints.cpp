/*
 * Answers the sync and ranked-start requests from memory, with a shelf of races and a shelf of
 * texts for each account id. A request enters through the endpoint that the constructor registers,
 * is matched by path and method, tied to an account and handled under one mutex, which the public
 * methods take too. Pushes, uploads and deletions end in Shelf::put, whose sync date decides where
 * a record comes in later pulls. Races verify only once checkRaces has given a key and markers.
 */
#include "tools/fake-service/SyncEndpoints.h"

#include "api/client/ServiceCoding.h"
#include "api/formats/DotNetFormat.h"
#include "api/formats/SyncPage.h"
#include "tools/fake-service/SignatureCheck.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

constexpr std::string_view racePushPath = "api/v2/usersprofile/typing/race";
constexpr std::string_view racePullPath = "api/v2/usersprofile/typing/sync";
constexpr std::string_view textPullPath = "api/v2/typingtexts/sync";
constexpr std::string_view textsPath = "api/v1/typingtexts";
constexpr std::string_view rankedPath = "api/v1/rankedsessions/start";

// push sends these numbers as the "status" of a race, so renumbering them changes what the client
// reads.
enum class Verdict { valid = 0, invalid = 1, conflicted = 2 };

// Nullopt means that the parameter is absent, which page tells apart from an empty one: without a
// ContinuationToken it starts at the first record, while an empty token is refused.
std::optional<std::string> queryValue(const RecordedRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.query) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

// Looks before it reads, since at() throws on a missing path. Anything missing or of another type
// reads as empty text, so malformed JSON can be passed straight in.
std::string textAt(const nlohmann::json& record, const nlohmann::json::json_pointer& where) {
    return record.is_object() && record.contains(where) && record.at(where).is_string()
               ? record.at(where).get<std::string>()
               : "";
}

// Identifiers compare in any letter case, as UUIDs do.
std::string lowerCased(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return text;
}

// The ids that Shelf compares come through here, so both sides are in the same case. Empty means
// that the record has no usable id.
std::string idOf(const nlohmann::json& record, const char* key = "/id") {
    return lowerCased(textAt(record, nlohmann::json::json_pointer(key)));
}

double wpmOf(const nlohmann::json& race) {
    const nlohmann::json::json_pointer wpm("/sessionSpeed/wpm");
    return race.is_object() && race.contains(wpm) && race.at(wpm).is_number() ? race.at(wpm).get<double>()
                                                                              : 0;
}

// One record of a pull, with the moment the service last changed it.
struct Kept {
    nlohmann::json record;
    Date syncDate;
};

// The account's records as one pull sends them.
class Shelf {
public:
    // Adds a record or replaces the one with its id, and stamps an object with the sync date. A
    // replaced record moves to the place of its new date, which brings it back into pulls that had
    // passed it. Records without an id never replace each other.
    void put(nlohmann::json record, Date syncDate) {
        if (record.is_object()) {
            record["syncDate"] = SyncDate::queryText(syncDate);
        }
        const std::string id = idOf(record);
        // The set of ids spares a look through every record for each new one, as a soak of thousands puts.
        if (!id.empty() && !ids_.insert(id).second) {
            std::erase_if(records_, [&](const Kept& kept) { return idOf(kept.record) == id; });
        }
        // A record goes behind those of the same date, so equal dates keep the order in which they
        // were put. With dates 10, 20 and 20, a new 20 goes to index 3 and a new 15 to index 1.
        const auto later = std::ranges::upper_bound(records_, syncDate, {}, &Kept::syncDate);
        records_.insert(later, {std::move(record), syncDate});
    }

    // The pointer reaches into the vector, so the next put may leave it dangling. The id has to be
    // in lower case already, as idOf gives it.
    [[nodiscard]] nlohmann::json* find(const std::string& id) {
        if (!ids_.contains(id)) {
            return nullptr;
        }
        const auto found =
            std::ranges::find_if(records_, [&](const Kept& kept) { return idOf(kept.record) == id; });
        return found == records_.end() ? nullptr : &found->record;
    }

    // The date is stored beside the record because a record that is no object carries no stamp,
    // and restore needs the date to sort it.
    [[nodiscard]] nlohmann::json saved() const {
        nlohmann::json records = nlohmann::json::array();
        for (const auto& kept : records_) {
            records.push_back(
                {{"record", kept.record}, {"syncDate", kept.syncDate.time_since_epoch().count()}});
        }
        return records;
    }

    // Goes through put, so order, ids and stamps are rebuilt. Entries without a record or an
    // integer date are skipped, and records already on the shelf stay unless an entry has their
    // id.
    void restore(const nlohmann::json& saved) {
        for (const auto& kept : saved) {
            if (kept.is_object() && kept.contains("record") &&
                kept.value("syncDate", nlohmann::json()).is_number_integer()) {
                put(kept["record"], Date{std::chrono::milliseconds{kept["syncDate"].get<std::int64_t>()}});
            }
        }
    }

    [[nodiscard]] std::vector<nlohmann::json> all() const {
        std::vector<nlohmann::json> records;
        for (const auto& kept : records_) {
            records.push_back(kept.record);
        }
        return records;
    }

    // The continuation token is the place of the page's first record among those changed after the cursor.
    [[nodiscard]] Answer page(const RecordedRequest& request) const {
        const auto lastSync = DotNetDate::parse(queryValue(request, "LastSyncDate").value_or(""));
        const auto pageSize = queryValue(request, "PageSize").value_or("");
        std::size_t size = 0;
        // A missing PageSize becomes empty text, which doesn't parse. A size of 0 is refused
        // because such a page would hand out its own starting place as the next token, without
        // end.
        if (!lastSync ||
            std::from_chars(pageSize.data(), pageSize.data() + pageSize.size(), size).ec != std::errc() ||
            size == 0) {
            return FakeService::refusal(400, "The page needs a LastSyncDate and a PageSize.");
        }
        std::size_t from = 0;
        if (const auto token = queryValue(request, "ContinuationToken")) {
            if (std::from_chars(token->data(), token->data() + token->size(), from).ec != std::errc()) {
                return FakeService::refusal(400, "The continuation token is not one of ours.");
            }
        }
        std::vector<const Kept*> changed;
        for (const auto& kept : records_) {
            // A record dated exactly at the cursor counts as pulled already.
            if (kept.syncDate > *lastSync) {
                changed.push_back(&kept);
            }
        }
        nlohmann::json items = nlohmann::json::array();
        for (std::size_t i = from; i < changed.size() && i < from + size; ++i) {
            items.push_back(changed[i]->record);
        }
        // With 5 changed records and a PageSize of 2, the pages start at 0, 2 and 4 and hand out
        // the tokens "2", "4" and null.
        const bool more = from + size < changed.size();
        return {200,
                {{"data",
                  {{"paginationItems", std::move(items)},
                   {"continuationToken", more ? nlohmann::json(std::to_string(from + size)) : nullptr}}}}};
    }

private:
    std::vector<Kept> records_;
    std::unordered_set<std::string> ids_;
};

// The default text of a ranked race, with an id of its own for each language.
nlohmann::json defaultRankedText(const std::string& languageCode) {
    const std::string text = "Every race is typed against the best run on its text, keystroke for keystroke.";
    char digits[17];
    // The hash is padded to 16 hex digits, and dropping the first 4 leaves the 12 of a UUID's last
    // group. Within one run a language keeps its id, which deal needs to match kept races to this
    // text.
    std::snprintf(digits, sizeof digits, "%016zx", std::hash<std::string>{}(languageCode));
    return {{"id", "9d3c2b1a-0000-4000-8000-" + std::string(digits).substr(4)},
            {"title", "Ranked race"},
            {"text", text},
            {"author", "Keystrel"},
            {"languageCode", languageCode},
            {"timeInSeconds", 60},
            {"sectors", nlohmann::json::array()},
            {"importantWords", nlohmann::json::array()}};
}

} // namespace

// Shared by SyncEndpoints and the registered endpoint, so requests can still be served after the
// SyncEndpoints object is gone. The service is held by reference and has to outlive its use here.
struct SyncEndpoints::State {
    explicit State(FakeService& service) : service(service) {}

    // Gives nullopt for a path or method that it doesn't handle, before it looks at the token. A
    // new path needs an entry in this test and a branch below, or the last line would treat it as
    // an upload or deletion of a text.
    std::optional<Answer> serve(const RecordedRequest& request) {
        const bool known =
            (request.path == racePushPath && request.method == "POST") ||
            (request.path == racePullPath && request.method == "GET") ||
            (request.path == textPullPath && request.method == "GET") ||
            (request.path == textsPath && (request.method == "POST" || request.method == "DELETE")) ||
            (request.path == rankedPath && request.method == "GET");
        if (!known) {
            return std::nullopt;
        }
        // The account is looked up before the mutex is taken, as the public methods do with
        // ownerOf, so the mutex isn't held during that lookup.
        const auto account = service.accountOf(request);
        if (!account) {
            return Answer{401, nullptr};
        }
        std::scoped_lock guard(mutex);
        if (request.path == racePushPath) {
            return push(*account, request);
        }
        if (request.path == racePullPath) {
            return races[account->userId].page(request);
        }
        if (request.path == textPullPath) {
            return texts[account->userId].page(request);
        }
        if (request.path == rankedPath) {
            return deal(request);
        }
        return request.method == "POST" ? upload(account->userId, request) : remove(account->userId, request);
    }

    // The race payload that the upload's own figures give, as the client signs it.
    [[nodiscard]] std::optional<std::string> payload(const nlohmann::json& race) const {
        const nlohmann::json::json_pointer wpmAt("/sessionSpeed/wpm");
        const nlohmann::json::json_pointer sectorsAt("/roundTiming/sectorTimes");
        const std::string total = textAt(race, nlohmann::json::json_pointer("/roundTiming/totalTime"));
        const std::string finished = textAt(race, nlohmann::json::json_pointer("/finishedAt"));
        // Without a check there are no markers to build the text with. The finish must have the 20
        // characters of YYYY-MM-DDThh:mm:ssZ, because the cuts below take the date from 0 to 9 and
        // the time from 11 to 18.
        if (!check || !race.is_object() || !race.contains(wpmAt) || !race.at(wpmAt).is_number() ||
            !race.contains(sectorsAt) || !race.at(sectorsAt).is_array() ||
            !DotNetFormat::parseTimeSpan(total) || finished.size() != 20) {
            return std::nullopt;
        }
        std::string sectors;
        for (const auto& sector : race.at(sectorsAt)) {
            const auto ticks =
                sector.is_string() ? DotNetFormat::parseTimeSpan(sector.get<std::string>()) : std::nullopt;
            if (!ticks) {
                return std::nullopt;
            }
            // Sectors are written anew from their ticks, while the total goes in as it came. Two
            // sectors A and B join as A_B, and no sectors leave two underscores in a row.
            sectors += (sectors.empty() ? "" : "_") + DotNetFormat::sectorText(*ticks);
        }
        // The signature covers the digits themselves, and a double can give other digits than a
        // float.
        const auto wpm = static_cast<float>(race.at(wpmAt).get<double>());
        return check->start + DotNetFormat::numberText(wpm) + check->separator + total + "_" + sectors + "_" +
               finished.substr(0, 10) + " " + finished.substr(11, 8) + check->end;
    }

    // Judges the races one by one and answers 200 even if none is valid. A valid race is kept
    // before the next is judged, so a second copy in the same upload is conflicted.
    Answer push(const FakeService::AccountView& account, const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        if (!body.is_array()) {
            return FakeService::refusal(400, "The races are not a JSON array.");
        }
        nlohmann::json results = nlohmann::json::array();
        for (const auto& race : body) {
            const std::string id = idOf(race);
            const auto signedText = payload(race);
            Verdict verdict = Verdict::invalid;
            // payload gives a text only when a check is set, so reading the key here is sound. A
            // badly signed copy of a kept race is invalid, not conflicted, as the signature comes
            // first.
            if (signedText && verifiesSignature(check->publicKeyPem, *signedText,
                                                textAt(race, nlohmann::json::json_pointer("/signature")))) {
                verdict = races[account.userId].find(id) != nullptr ? Verdict::conflicted : Verdict::valid;
            }
            if (verdict == Verdict::valid) {
                // The pull sends the race without its signature and with the details of the
                // account that pushed it. deal needs those details before it takes a race as the
                // best run.
                nlohmann::json kept = race;
                kept.erase("signature");
                kept["userDetails"] = {{"userId", account.userId},
                                       {"displayName", account.displayName},
                                       {"countryCode", account.country}};
                races[account.userId].put(std::move(kept), systemNow());
            }
            results.push_back({{"raceId", id}, {"status", static_cast<int>(verdict)}});
        }
        return {200, {{"data", {{"results", std::move(results)}}}}};
    }

    Answer upload(const std::string& userId, const RecordedRequest& request) {
        // A body that doesn't parse gives a discarded value instead of an exception. It has no id,
        // so only an object gets past this check.
        auto text = nlohmann::json::parse(request.body, nullptr, false);
        if (idOf(text).empty()) {
            return FakeService::refusal(400, "The text has no id.");
        }
        // A text held already is a repeat, as after an upload whose answer was lost.
        if (conflictsOnRepeats && texts[userId].find(idOf(text)) != nullptr) {
            return FakeService::refusal(409, "Conflict: the text is held already.");
        }
        text["lastModifiedAt"] = textAt(text, nlohmann::json::json_pointer("/createdAt"));
        texts[userId].put(std::move(text), systemNow());
        return {204, nullptr};
    }

    Answer remove(const std::string& userId, const RecordedRequest& request) {
        const auto body = nlohmann::json::parse(request.body, nullptr, false);
        const std::string id = idOf(body, "/textId");
        nlohmann::json* text = texts[userId].find(id);
        if (text == nullptr) {
            return FakeService::refusal(404, "There is no such text.");
        }
        // Copied first, because put erases the record that the pointer leads to. The text stays on
        // the shelf, marked as deleted and with a new sync date, so that the next pull carries the
        // deletion to other clients.
        nlohmann::json deleted = *text;
        deleted["isDeleted"] = true;
        deleted["deletedAt"] = textAt(body, nlohmann::json::json_pointer("/deletedAt"));
        texts[userId].put(std::move(deleted), systemNow());
        return {204, nullptr};
    }

    Answer deal(const RecordedRequest& request) {
        const auto language = queryValue(request, "languageCode");
        const auto speed = queryValue(request, "wpm").value_or("");
        float wpm = 0;
        if (!language || language->empty() ||
            std::from_chars(speed.data(), speed.data() + speed.size(), wpm).ec != std::errc()) {
            return FakeService::refusal(400, "The ranked start needs a languageCode and a wpm.");
        }
        const auto set = rankedTexts.find(*language);
        nlohmann::json text = set == rankedTexts.end() ? defaultRankedText(*language) : set->second;
        nlohmann::json best = nullptr;
        for (const auto& [userId, shelf] : races) {
            for (const auto& race : shelf.all()) {
                // Races added by a test are unchecked, so the fields read below are looked for
                // first. One without isOffline isn't ranked.
                const bool ranked = race.is_object() && race.contains("isOffline") &&
                                    race["isOffline"] == false && race.contains("userDetails") &&
                                    race.contains("operations") && race.contains("roundTiming");
                // Every account's races compete, the asking one's included. Only a faster race
                // replaces the best, so of 80, 95 and 95 the first 95 stays. The null test comes
                // first because value() throws on null.
                if (ranked && idOf(race, "/typingTextId") == idOf(text) &&
                    (best.is_null() || wpmOf(race) > best.value("wpm", 0.0))) {
                    nlohmann::json racer = race.at("userDetails");
                    racer["wpm"] = wpmOf(race);
                    best = {{"userDetails", std::move(racer)},
                            {"wpm", wpmOf(race)},
                            {"operations", race.at("operations")},
                            {"roundTiming", race.at("roundTiming")}};
                }
            }
        }
        return {200, {{"data", {{"typingText", std::move(text)}, {"textRace", std::move(best)}}}}};
    }

    // Records are kept by account id, which a guest keeps when it registers; an address that no account
    // uses yet stands for its own.
    [[nodiscard]] std::string ownerOf(const std::string& email) const {
        return service.userIdOf(email).value_or(email);
    }

    FakeService& service;
    bool conflictsOnRepeats = false;
    // serve holds this for the handlers, which must not lock it again.
    mutable std::mutex mutex;
    std::optional<RaceCheck> check;
    std::map<std::string, Shelf, std::less<>> races;
    std::map<std::string, Shelf, std::less<>> texts;
    std::map<std::string, nlohmann::json, std::less<>> rankedTexts;
};

SyncEndpoints::SyncEndpoints(FakeService& service) : state_(std::make_shared<State>(service)) {
    service.addEndpoint([state = state_](const RecordedRequest& request) { return state->serve(request); });
}

void SyncEndpoints::checkRaces(RaceCheck check) {
    std::scoped_lock guard(state_->mutex);
    state_->check = std::move(check);
}

void SyncEndpoints::addPulledRace(const std::string& email, nlohmann::json race, Date syncDate) {
    const auto owner = state_->ownerOf(email);
    std::scoped_lock guard(state_->mutex);
    state_->races[owner].put(std::move(race), syncDate);
}

void SyncEndpoints::answerRepeatedTextsAsConflicts() {
    std::scoped_lock guard(state_->mutex);
    state_->conflictsOnRepeats = true;
}

void SyncEndpoints::addPulledText(const std::string& email, nlohmann::json text, Date syncDate) {
    const auto owner = state_->ownerOf(email);
    std::scoped_lock guard(state_->mutex);
    state_->texts[owner].put(std::move(text), syncDate);
}

// Looks with find, so that asking about an unknown account doesn't leave an empty shelf behind.
std::vector<nlohmann::json> SyncEndpoints::races(const std::string& email) const {
    const auto owner = state_->ownerOf(email);
    std::scoped_lock guard(state_->mutex);
    const auto found = state_->races.find(owner);
    return found == state_->races.end() ? std::vector<nlohmann::json>{} : found->second.all();
}

std::vector<nlohmann::json> SyncEndpoints::texts(const std::string& email) const {
    const auto owner = state_->ownerOf(email);
    std::scoped_lock guard(state_->mutex);
    const auto found = state_->texts.find(owner);
    return found == state_->texts.end() ? std::vector<nlohmann::json>{} : found->second.all();
}

// Holds the shelves only. The race check, the ranked texts and the setting for repeated texts have
// to be given to a later service again.
nlohmann::json SyncEndpoints::saved() const {
    std::scoped_lock guard(state_->mutex);
    nlohmann::json saved{{"races", nlohmann::json::object()}, {"texts", nlohmann::json::object()}};
    for (const auto& [userId, shelf] : state_->races) {
        saved["races"][userId] = shelf.saved();
    }
    for (const auto& [userId, shelf] : state_->texts) {
        saved["texts"][userId] = shelf.saved();
    }
    return saved;
}

// Adds to what is held without clearing it. A kind or an account of the wrong shape is skipped and
// the rest is still restored.
void SyncEndpoints::restore(const nlohmann::json& saved) {
    if (!saved.is_object()) {
        return;
    }
    std::scoped_lock guard(state_->mutex);
    for (const auto& [kind, shelves] :
         {std::pair{"races", &state_->races}, std::pair{"texts", &state_->texts}}) {
        const auto found = saved.find(kind);
        if (found == saved.end() || !found->is_object()) {
            continue;
        }
        for (const auto& [userId, records] : found->items()) {
            if (records.is_array()) {
                (*shelves)[userId].restore(records);
            }
        }
    }
}

// deal matches this text's id against the typingTextId of kept races to find the best run.
void SyncEndpoints::setRankedText(const std::string& languageCode, nlohmann::json text) {
    std::scoped_lock guard(state_->mutex);
    state_->rankedTexts[languageCode] = std::move(text);
}

} // namespace keystrel::testing
