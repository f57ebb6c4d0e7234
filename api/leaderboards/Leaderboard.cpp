/*
 * Decodes the service's leaderboard answers from JSON into records and maps leaderboard modes to
 * and from their texts. Lists are read element by element, and a missing or malformed user id
 * fails the whole answer, while absent names and figures fall back to defaults. Board entries and
 * top races share one reader for the racer's figures, and a top race can be recast as a board
 * entry.
 */
#include "api/leaderboards/Leaderboard.h"

#include "api/albums/RecordReaders.h"
#include "api/client/AsciiText.h"
#include "api/formats/ServiceJson.h"
#include "core/CheckedCast.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <cmath>

namespace keystrel {

namespace {

constexpr std::string_view notAUserId = "Not a user id";

// A picture's address; a text that is not one (the empty text too) gives none.
std::optional<std::string> pictureMember(const nlohmann::json& object) {
    const auto text = optionalStringMember(object, "profilePicture");
    return text ? webAddress(*text) : std::nullopt;
}

std::string countryMember(const nlohmann::json& object, std::string_view key) {
    // An absent country becomes the empty text, so callers need no separate case for it.
    return asciiLowerCased(optionalStringMember(object, key).value_or(""));
}

double speedMember(const nlohmann::json& object, std::string_view key) {
    // Speeds read here keep double precision, unlike the float figures. Absence gives 0, but a
    // value that is not a number or not finite throws.
    const auto* value = presentMember(object, key);
    if (value == nullptr) {
        return 0;
    }
    if (!value->is_number()) {
        throw DecodingError(DecodingError::Kind::typeMismatch, "Expected a number for \"" + std::string(key) +
                                                                   "\", found " + value->type_name());
    }
    const double speed = value->get<double>();
    if (!std::isfinite(speed)) {
        throw DecodingError(DecodingError::Kind::dataCorrupted,
                            "The value of \"" + std::string(key) + "\" is not a finite number");
    }
    return speed;
}

// The racer's figures that a board entry and a top race share, read in the entry's order.
template <class Record> void readFigures(const nlohmann::json& json, Record& record) {
    // The template relies on both record types having fields of these names, so renaming one means
    // changing both. The read order decides which error surfaces when several members are bad.
    record.joinedDate = lenientDate(json, "joinedDate");
    record.totalRankedSessions = optionalIntegerMember(json, "totalRankedSessions").value_or(0);
    record.totalPracticeSessions = optionalIntegerMember(json, "totalPracticeSessions").value_or(0);
    record.bestRankedWpm = optionalFloatMember(json, "bestRankedWpm").value_or(0);
    record.bestPracticeWpm = optionalFloatMember(json, "bestPracticeWpm").value_or(0);
    record.totalWordsTyped = optionalIntegerMember(json, "totalWordsTyped").value_or(0);
    // A racer whose record does not say is taken as public.
    record.isPublic = optionalBooleanMember(json, "isPublic").value_or(true);
}

} // namespace

std::string_view rawText(LeaderboardMode mode) {
    return mode == LeaderboardMode::ranked ? "ranked" : "practice";
}

std::optional<LeaderboardMode> leaderboardMode(std::string_view text) {
    // Searching through rawText keeps the two directions in step. The match is exact, so "Ranked"
    // gives none.
    for (const auto mode : allLeaderboardModes) {
        if (rawText(mode) == text) {
            return mode;
        }
    }
    return std::nullopt;
}

LeaderboardEntry LeaderboardEntry::decode(const nlohmann::json& json) {
    requireObject(json, "a leaderboard entry");
    LeaderboardEntry entry;
    // The id has no default, unlike the names and figures after it: without a valid one the entry
    // throws.
    entry.userId = requiredUuid(json, "userId", notAUserId);
    entry.displayName = optionalStringMember(json, "displayName").value_or("");
    entry.profilePicture = pictureMember(json);
    entry.country = countryMember(json, "country");
    entry.rank = optionalIntegerMember(json, "rank").value_or(0);
    entry.rankedRecentWpm = optionalFloatMember(json, "rankedRecentWpm").value_or(0);
    readFigures(json, entry);
    entry.avatarId = optionalStringMember(json, "avatarId");
    entry.cardStyleJson = optionalStringMember(json, "cardStyleJson");
    return entry;
}

LeaderboardPage LeaderboardPage::decode(const nlohmann::json& json) {
    requireObject(json, "a leaderboard page");
    LeaderboardPage page;
    // An entry that fails to decode throws out of the list reader and takes the page with it,
    // whereas a sync page skips its bad items.
    page.items = optionalListMember(json, "paginationItems", LeaderboardEntry::decode);
    // The entry in "userItem" obeys the same rules as those in the list, so a bad id there fails
    // the page too.
    if (const auto* userItem = presentMember(json, "userItem")) {
        page.userItem = LeaderboardEntry::decode(*userItem);
    }
    page.pageNumber = optionalIntegerMember(json, "pageNumber").value_or(1);
    page.totalPages = optionalIntegerMember(json, "totalPages").value_or(0);
    return page;
}

SessionLeaderboardEntry SessionLeaderboardEntry::decode(const nlohmann::json& json) {
    requireObject(json, "a top race");
    const auto* details = presentMember(json, "userDetails");
    if (details == nullptr) {
        // Without details there is no user id, so the error is the same as for a malformed one.
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAUserId));
    }
    requireObject(*details, "a racer's details");
    SessionLeaderboardEntry race;
    const auto userId = optionalStringMember(*details, "userId");
    // A missing, null or malformed id leaves parsedId empty, and all three end in the one error
    // below.
    const auto parsedId = userId ? Uuid::parse(*userId) : std::nullopt;
    if (!parsedId) {
        throw DecodingError(DecodingError::Kind::dataCorrupted, std::string(notAUserId));
    }
    race.userId = *parsedId;
    race.displayName = optionalStringMember(*details, "displayName").value_or("");
    race.profilePicture = pictureMember(*details);
    race.country = countryMember(*details, "countryCode");
    race.avatarId = optionalStringMember(*details, "avatarId");
    race.cardStyleJson = optionalStringMember(*details, "cardStyleJson");
    // From here on the members are read from the race object itself, beside "userDetails" and not
    // inside it; this includes the shared figures.
    race.rank = optionalIntegerMember(json, "rank").value_or(0);
    race.wpm = speedMember(json, "wpm");
    const auto textId = optionalStringMember(json, "typingTextId");
    // A text id that does not parse is dropped and the race is kept, in contrast to the user id.
    race.typingTextId = textId ? Uuid::parse(*textId) : std::nullopt;
    race.typingTextTitle = optionalStringMember(json, "typingTextTitle").value_or("");
    readFigures(json, race);
    return race;
}

std::string SessionLeaderboardEntry::id() const {
    // The text id tells apart entries that share rank and user. Without one the result still ends
    // in the second dash.
    return std::to_string(rank) + "-" + userId.text() + "-" + (typingTextId ? typingTextId->text() : "");
}

LeaderboardEntry SessionLeaderboardEntry::leaderboardEntry() const {
    // Values are matched by position, so this list must follow the order in which LeaderboardEntry
    // declares its fields. The race's speed, passed through finiteFigure, takes the place after
    // the rank, and the typing text's id and title are left out.
    return {userId,
            displayName,
            profilePicture,
            country,
            rank,
            finiteFigure(wpm),
            joinedDate,
            totalRankedSessions,
            totalPracticeSessions,
            bestRankedWpm,
            bestPracticeWpm,
            totalWordsTyped,
            isPublic,
            avatarId,
            cardStyleJson};
}

SessionLeaderboard SessionLeaderboard::decode(const nlohmann::json& json) {
    requireObject(json, "the top races");
    // A missing or null "topRaces" gives an empty board, while one race that fails to decode fails
    // it whole.
    return {optionalListMember(json, "topRaces", SessionLeaderboardEntry::decode)};
}

} // namespace keystrel
