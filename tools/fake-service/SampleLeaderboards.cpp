/*
 * Answers the ranked and practice leaderboard requests with made-up racers. Nothing is stored:
 * each racer's data is computed from its number alone, so the same query gives the same racers and
 * pages stay consistent with each other. A request passes the path and token checks, then board
 * reads the filters, picks the racer numbers, cuts out the page and builds the JSON. If a YouRow
 * function was given, it sees the whole filtered board and its row is placed into the page last.
 */
#include "tools/fake-service/SampleLeaderboards.h"

#include "tools/fake-service/YouRow.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel::testing {

namespace {

using Answer = FakeService::Answer;

// Racers take names, countries and styles by their number modulo each list's length. The lengths
// 16, 8 and 12 differ, so the pairings of name and style vary down the board.
constexpr std::array<std::string_view, 16> names{"Ada Swift",
                                                 "Kenji Watanabe",
                                                 "Léa Moreau",
                                                 "Oskar Brandt",
                                                 "نور الهدى",
                                                 "Mateo Fernández",
                                                 "Priya Raman",
                                                 "Ingrid Solberg",
                                                 "Wanjiru Kamau",
                                                 "Zoë van Dijk",
                                                 "Алексей Смирнов",
                                                 "Chloé Dubois",
                                                 "Fatima Zahra Idrissi",
                                                 "Tomasz Wiśniewski",
                                                 "Grace O'Connor",
                                                 "Aurelio Buendía de la Montaña"};
constexpr std::array<std::string_view, 8> countries{"de", "jp", "fr", "de", "eg", "es", "in", ""};

// Card styles as the card style editor writes them, plain cards among them.
constexpr std::array<std::string_view, 12> styles{
    R"({"name":{"fontId":"barlow-condensed","weight":"Black","style":"Italic","case":"Upper","colorMode":"Gradient","gradientId":"gold"},"accent":{"accentId":"wave","thickness":3,"size":"Long"},"speed":{"fontId":"barlow-condensed","weight":"Bold","style":"Normal","case":"Default","colorMode":"Gradient","gradientId":"gold"},"themeId":"galaxy","schemaVersion":1})",
    R"({"name":{"fontId":"chango","weight":"Regular","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"cyan"},"accent":{"accentId":"arrow","colorId":"pink","thickness":4,"size":"Medium"},"speed":{"weight":"Bold","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"cyan"},"themeId":"midnight","schemaVersion":1})",
    "",
    R"({"name":{"fontId":"ibm-plex-mono","weight":"SemiBold","style":"SmallCaps","case":"Lower","colorMode":"Gradient","gradientId":"ocean"},"accent":{"accentId":"brush","thickness":6,"size":"Short"},"speed":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Gradient","gradientId":"ocean"},"themeId":"arctic","schemaVersion":1})",
    R"({"name":{"fontId":"almarai","weight":"Bold","style":"Normal","case":"Default","colorMode":"Gradient","gradientId":"sunset"},"accent":{"accentId":"curve","thickness":3,"size":"Long"},"speed":{"weight":"Bold","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"orange"},"themeId":"volcano","schemaVersion":1})",
    R"({"name":{"fontId":"sniglet","weight":"Regular","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"lime"},"accent":{"accentId":"line","thickness":2,"size":"Medium"},"speed":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Solid"},"themeId":"jungle","schemaVersion":1})",
    R"({"name":{"fontId":"martel","weight":"Bold","style":"Italic","case":"Default","colorMode":"Gradient","gradientId":"grape"},"accent":{"accentId":"slash","thickness":3,"size":"Short"},"speed":{"weight":"Black","style":"Italic","case":"Default","colorMode":"Gradient","gradientId":"grape"},"themeId":"candy","schemaVersion":1})",
    "{not a card style",
    R"({"name":{"fontId":"aldrich","weight":"Regular","style":"Normal","case":"Upper","colorMode":"Gradient","gradientId":"steel"},"accent":{"thickness":3,"size":"Medium"},"speed":{"fontId":"aldrich","weight":"Regular","style":"Normal","case":"Default","colorMode":"Gradient","gradientId":"steel"},"themeId":"carbon","schemaVersion":1})",
    R"({"name":{"fontId":"comic-neue","weight":"Bold","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"violet"},"accent":{"accentId":"wave","colorId":"gold","thickness":8,"size":"Medium"},"speed":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Solid","solidColorId":"violet"},"schemaVersion":1})",
    R"({"name":{"fontId":"heavitas","weight":"Black","style":"Normal","case":"Default","colorMode":"Gradient","gradientId":"magenta"},"accent":{"accentId":"line","thickness":3,"size":"Long"},"speed":{"weight":"SemiBold","style":"Normal","case":"Default","colorMode":"Solid"},"themeId":"unknown-theme","schemaVersion":1})",
    "",
};

std::string racerID(int number) {
    // The fixed part has 24 characters and the number is padded to 12, which makes the 36 of a
    // UUID plus the ending null. Racer 7 ends in 000000000007.
    char id[37];
    std::snprintf(id, sizeof id, "5a3e1f00-0000-4000-8000-%012d", number);
    return id;
}

// Racer `number` of a board: the first racers are the fastest.
nlohmann::json racer(int number, int rank, bool ranked) {
    const auto index = static_cast<std::size_t>(number);
    // Speed falls steadily with the number, so a board in number order is also in speed order.
    // Ranked racers go from 142.5 down to 39.45 for racer 229, practice ones from 118.25 to 87.45
    // for racer 44.
    const double speed = ranked ? 142.5 - number * 0.45 : 118.25 - number * 0.7;
    std::string displayName(names[index % names.size()]);
    // From the second round of names on, the number is added to keep them distinct: racer 0 is
    // "Ada Swift" and racer 16 is "Ada Swift 16".
    if (number >= static_cast<int>(names.size())) {
        displayName += ' ';
        displayName += std::to_string(number);
    }
    // The month is 1 + number % 9, so it stays one digit after the "0": racer 8 joined in month 09
    // and racer 9 in 01. Racers 2, 7, 12 and so on are not public.
    nlohmann::json entry{
        {"userId", racerID(number)},
        {"displayName", displayName},
        {"country", countries[index % countries.size()]},
        {"rank", rank},
        {"rankedRecentWpm", std::max(speed, 8.0)},
        {"joinedDate", "2023-0" + std::to_string(1 + number % 9) + "-14T09:30:00Z"},
        {"totalRankedSessions", 1200 - number},
        {"totalPracticeSessions", 34 + number * 3},
        {"bestRankedWpm", std::max(speed + 6.5, 10.0)},
        {"bestPracticeWpm", std::max(speed + 3.49, 10.0)},
        {"totalWordsTyped", 987654 - number * 1000},
        {"isPublic", number % 5 != 2},
    };
    // An empty style leaves the member out altogether, as for racers 2 and 11. Racer 7 gets text
    // that isn't valid JSON, so a client has to cope with both.
    if (const auto style = styles[index % styles.size()]; !style.empty()) {
        entry["cardStyleJson"] = style;
    }
    if (number % 4 == 1) {
        entry["avatarId"] = "rocket";
    }
    return entry;
}

// The first match wins. A missing item reads as an empty string, which number turns into its
// fallback.
std::string queryItem(const RecordedRequest& request, std::string_view name) {
    for (const auto& [key, value] : request.query) {
        if (key == name) {
            return value;
        }
    }
    return {};
}

int number(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "12a", an empty text and an overflowing
    // value all give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

Answer board(const RecordedRequest& request, bool ranked, const SampleLeaderboards::YouRow& youRow) {
    const int period = number(queryItem(request, "TimerFilter"), 1);
    const int pageNumber = std::max(1, number(queryItem(request, "PageNumber"), 1));
    // Out-of-range sizes are pulled in, not refused: 500 becomes 100 and 0 becomes 1. The lower
    // bound also keeps the page division below from dividing by zero.
    const int pageSize = std::clamp(number(queryItem(request, "PageSize"), 100), 1, 100);
    std::string country = queryItem(request, "Country");
    // The country list is in lower case, so "DE" has to become "de" to match. Only ASCII letters
    // are changed, whatever the locale.
    std::transform(country.begin(), country.end(), country.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    const bool english = queryItem(request, "LanguageCode") == "en";
    // The board's size depends on the query, so that short, empty and many-paged boards can all be
    // had. A language other than "en" has 7 racers for any period; in English, period 0 has 3,
    // period 2 has none, and the others have 230 ranked or 45 practice racers.
    const int racers = !english ? 7 : period == 0 ? 3 : period == 2 ? 0 : ranked ? 230 : 45;

    std::vector<int> board;
    for (int racer = 0; racer < racers; ++racer) {
        // The same country rule as in racer, so the filter agrees with the entries sent. "de"
        // stands at places 0 and 3 of eight and picks racers 0, 3, 8, 11 and so on.
        if (country.empty() || countries[static_cast<std::size_t>(racer) % countries.size()] == country) {
            board.push_back(racer);
        }
    }
    // Rounds up: 230 racers at 100 a page give (230 + 99) / 100 = 3 pages, and an empty board
    // gives 0.
    const int totalPages = static_cast<int>((board.size() + pageSize - 1) / pageSize);
    nlohmann::json items = nlohmann::json::array();
    // Page 3 of 230 racers at 100 a page covers places 200 to 229, and a page past the end stays
    // empty. The rank is the place in the filtered board plus one, not the racer's number.
    for (int at = (pageNumber - 1) * pageSize; at < std::min<int>(pageNumber * pageSize, board.size());
         ++at) {
        items.push_back(racer(board[static_cast<std::size_t>(at)], at + 1, ranked));
    }
    // The service's pages shift while racers race: the second page repeats the last racer of the first.
    if (pageNumber == 2 && !items.empty()) {
        items.insert(items.begin(), racer(board[static_cast<std::size_t>(pageSize - 1)], pageSize, ranked));
    }
    nlohmann::json data{{"paginationItems", items}, {"pageNumber", pageNumber}, {"totalPages", totalPages}};
    // The reader's place is among the whole board's racers, not only this page's.
    nlohmann::json everyone = nlohmann::json::array();
    // Ranks are worked out as for the page above, so a racer has the same rank in both lists.
    for (std::size_t at = 0; at < board.size(); ++at) {
        everyone.push_back(racer(board[at], static_cast<int>(at) + 1, ranked));
    }
    // Without a youRow function, or when it returns null, the page goes out with no row for the
    // reader.
    if (auto you = youRow ? youRow(request, ranked, everyone) : nlohmann::json(); !you.is_null()) {
        placeYouRow(data, std::move(you), pageSize);
    }
    return {200, {{"data", data}}};
}

} // namespace

SampleLeaderboards::SampleLeaderboards(FakeService& service, YouRow youRow) {
    // The endpoint keeps a reference to service, which must outlive it, and owns youRow, so the
    // caller's copy isn't needed later.
    service.addEndpoint(
        [&service, youRow = std::move(youRow)](const RecordedRequest& request) -> std::optional<Answer> {
            const bool ranked = request.path == "api/v1/leaderboards/leaderboard";
            const bool practice = request.path == "api/v1/leaderboards/practice";
            // Requests for other paths are passed on before the token is checked, so they don't
            // get this endpoint's 401.
            if (request.method != "GET" || !(ranked || practice)) {
                return std::nullopt;
            }
            if (!service.isAuthorized(request)) {
                return Answer{401, nullptr};
            }
            return board(request, ranked, youRow);
        });
}

} // namespace keystrel::testing
