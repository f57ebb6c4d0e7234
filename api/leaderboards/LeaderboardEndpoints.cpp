/*
 * Reads leaderboard pages, the latest top races of a language and the user's country through the
 * session's authorized requests. Each method names a path and a query and hands `authorizedSend`
 * the decoder for the answer. No state is kept here.
 */
#include "api/albums/CodedCase.h"
#include "api/auth/AuthSession.h"
#include "api/profile/ServerProfile.h"

namespace keystrel {

using Method = APIClient::Method;

LeaderboardPage AuthSession::fetchLeaderboard(LeaderboardMode mode, const std::string& languageCode,
                                              LeaderboardPeriod period,
                                              const std::optional<std::string>& country, int64_t pageNumber,
                                              int64_t pageSize, std::stop_token stop) {
    // Everything but `ranked` takes the practice path, so a mode added to the enum would land
    // there without a compile error.
    const std::string_view path =
        mode == LeaderboardMode::ranked ? "api/v1/leaderboards/leaderboard" : "api/v1/leaderboards/practice";
    APIClient::Query query{{"TimerFilter", std::to_string(codeOf(period))},
                           {"PageNumber", std::to_string(pageNumber)},
                           {"LanguageCode", languageCode},
                           {"PageSize", std::to_string(pageSize)}};
    // An empty country is dropped like an absent one, so "Country" is never sent with an empty
    // value.
    if (country && !country->empty()) {
        query.push_back({"Country", *country});
    }
    return authorizedSend(Method::get, path, query, std::nullopt, LeaderboardPage::decode, std::move(stop));
}

SessionLeaderboard AuthSession::fetchSessionLeaderboard(const std::string& languageCode,
                                                        std::stop_token stop) {
    return authorizedSend(Method::get, "api/v1/leaderboards/session", {{"LanguageCode", languageCode}},
                          std::nullopt, SessionLeaderboard::decode, std::move(stop));
}

// Decodes the whole profile but returns its country alone, in the case the service sent; a missing
// or null country comes back as an empty string.
std::string AuthSession::fetchProfile(std::stop_token stop) {
    return authorizedSend(Method::get, "api/v1/usersprofile", {}, std::nullopt, ServerProfile::decode,
                          std::move(stop))
        .country;
}

} // namespace keystrel
