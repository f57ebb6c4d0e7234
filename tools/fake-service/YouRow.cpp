/*
 * Works out an account's own leaderboard row from its races and fits it into a page of the board.
 * derivedYouRow filters and sums up the races and ranks the result against the given board items,
 * or gives null when the account has no place on that board. placeYouRow then takes a row that
 * isn't null, moves the others down where needed and adds it to the page.
 */
#include "tools/fake-service/YouRow.h"

#include <algorithm>
#include <cctype>

namespace keystrel::testing {

namespace {

// A race without a numeric speed counts as 0 and still weighs on the average.
double wpmOf(const nlohmann::json& race) {
    const nlohmann::json::json_pointer wpm("/sessionSpeed/wpm");
    return race.contains(wpm) && race.at(wpm).is_number() ? race.at(wpm).get<double>() : 0;
}

// The recent speed is that of the last ten races.
constexpr std::size_t recentRaces = 10;

bool sameCountry(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

nlohmann::json derivedYouRow(const FakeService::AccountView& account,
                             const std::vector<nlohmann::json>& races, const nlohmann::json& customization,
                             const nlohmann::json& profile, const BoardFilter& filter,
                             const nlohmann::json& boardItems) {
    if (!filter.country.empty() && !sameCountry(filter.country, account.country)) {
        return nullptr;
    }
    const bool ranked = filter.ranked;
    const std::string_view languageCode = filter.languageCode;
    std::vector<double> speeds;
    std::int64_t words = 0;
    int rankedCount = 0;
    int practiceCount = 0;
    std::string joined;
    // The session counts and the joined date take in races of every kind and language, while the
    // speeds and words are only those that the filter lets through. A race without isOffline
    // counts as practice.
    for (const auto& race : races) {
        if (!race.is_object()) {
            continue;
        }
        const bool isRanked = race.value("isOffline", true) == false;
        (isRanked ? rankedCount : practiceCount) += 1;
        if (const auto created = race.value("createdAt", std::string()); joined.empty() || created < joined) {
            joined = created;
        }
        const auto language = race.value("languageCode", std::string());
        if (isRanked == ranked && (languageCode.empty() || language == languageCode)) {
            speeds.push_back(wpmOf(race));
            words += race.value("wordsCount", std::int64_t{0});
        }
    }
    if (speeds.empty()) {
        return nullptr;
    }
    // The races have to come oldest first for these to be the latest. Of 12 speeds the average
    // takes indexes 2 to 11; of 3 it takes all and divides by 3.
    const auto recentFrom = speeds.size() > recentRaces ? speeds.end() - recentRaces : speeds.begin();
    double recent = 0;
    for (auto speed = recentFrom; speed != speeds.end(); ++speed) {
        recent += *speed;
    }
    recent /= static_cast<double>(speeds.end() - recentFrom);
    const double best = *std::ranges::max_element(speeds);
    // One more than the number of other accounts with a higher speed, so a tie goes to this
    // account: 80 against 90, 80 and 70 gives rank 2. Its own item is passed over.
    int rank = 1;
    for (const auto& item : boardItems) {
        if (item.is_object() && item.value("userId", std::string()) != account.userId &&
            item.value("rankedRecentWpm", 0.0) > recent) {
            ++rank;
        }
    }
    nlohmann::json row{{"userId", account.userId},
                       {"displayName", account.displayName},
                       {"country", account.country},
                       {"rank", rank},
                       {"rankedRecentWpm", recent},
                       {"joinedDate", joined},
                       {"totalRankedSessions", rankedCount},
                       {"totalPracticeSessions", practiceCount},
                       {ranked ? "bestRankedWpm" : "bestPracticeWpm", best},
                       {"totalWordsTyped", words},
                       {"isPublic", true}};
    if (customization.is_object()) {
        for (const auto* key : {"cardStyleJson", "avatarId"}) {
            if (const auto value = customization.find(key);
                value != customization.end() && value->is_string()) {
                row[key] = *value;
            }
        }
    }
    if (const auto picture = profile.is_object() ? profile.find("profilePicture") : profile.end();
        profile.is_object() && picture != profile.end() && picture->is_string() && !picture->empty()) {
        row["profilePicture"] = *picture;
    }
    return row;
}

// The row has to be an object, since value() throws on null. A user listed already keeps that item
// as it is, and only userItem is set.
void placeYouRow(nlohmann::json& data, nlohmann::json you, int pageSize) {
    auto& items = data["paginationItems"];
    if (!items.is_array()) {
        items = nlohmann::json::array();
    }
    const auto userId = you.value("userId", std::string());
    const bool listed = std::ranges::any_of(items, [&](const auto& item) {
        return item.is_object() && item.value("userId", std::string()) == userId;
    });
    if (!listed) {
        const int rank = you.value("rank", 1);
        // The newcomer takes its rank, so items from that rank on move down by one, even when the
        // row itself belongs on another page.
        for (auto& item : items) {
            if (item.is_object() && item.value("rank", 0) >= rank) {
                item["rank"] = item.value("rank", 0) + 1;
            }
        }
        // With a page size of 10, page 2 starts at rank 11, so rank 13 goes to index 2, or to the
        // end of a shorter page.
        const int first = (std::max(1, data.value("pageNumber", 1)) - 1) * pageSize + 1;
        if (rank >= first && rank < first + pageSize) {
            const auto at = std::min<std::size_t>(static_cast<std::size_t>(rank - first), items.size());
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), you);
            // An empty board may report 0 pages, but now it has a row.
            data["totalPages"] = std::max(data.value("totalPages", 0), 1);
        }
    }
    data["userItem"] = std::move(you);
}

} // namespace keystrel::testing
