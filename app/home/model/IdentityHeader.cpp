#include "app/home/model/IdentityHeader.h"

#include "app/home/model/HomeFigures.h"

namespace keystrel {

namespace {

constexpr int64_t guestNoticeSessions = 10;

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

IdentityFigures IdentityFigures::from(const std::optional<HomeStats>& stats) {
    if (!stats) {
        return {};
    }
    return {headlineWpm(stats), countSum(stats->languageSessions, stats->rankedSessions)};
}

bool showsSignInButton(bool isGuest, bool needsSignIn) {
    return isGuest || needsSignIn;
}

bool showsGuestNotice(bool isGuest, int64_t totalSessions) {
    return isGuest && totalSessions >= guestNoticeSessions;
}

std::optional<std::string> countryFlagCode(std::string_view country) {
    if (country.size() != 2 || !isAsciiLetter(country[0]) || !isAsciiLetter(country[1])) {
        return std::nullopt;
    }
    std::string code(country);
    for (char& c : code) {
        c = static_cast<char>(c | 0x20);
    }
    return code;
}

} // namespace keystrel
