#include "tools/fake-service/YouRow.h"

#include <algorithm>

namespace keystrel::testing {

namespace {

double wpmOf(const nlohmann::json& race) {
    const nlohmann::json::json_pointer wpm("/sessionSpeed/wpm");
    return race.contains(wpm) && race.at(wpm).is_number() ? race.at(wpm).get<double>() : 0;
}

// The recent speed is that of the last ten races.
constexpr std::size_t recentRaces = 10;

} // namespace

nlohmann::json derivedYouRow(const FakeService::AccountView& account,
                             const std::vector<nlohmann::json>& races, const nlohmann::json& customization,
                             bool ranked, std::string_view languageCode, const nlohmann::json& boardItems) {
    std::vector<double> speeds;
    std::int64_t words = 0;
    int rankedCount = 0;
    int practiceCount = 0;
    std::string joined;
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
    const auto recentFrom = speeds.size() > recentRaces ? speeds.end() - recentRaces : speeds.begin();
    double recent = 0;
    for (auto speed = recentFrom; speed != speeds.end(); ++speed) {
        recent += *speed;
    }
    recent /= static_cast<double>(speeds.end() - recentFrom);
    const double best = *std::ranges::max_element(speeds);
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
    return row;
}

} // namespace keystrel::testing
