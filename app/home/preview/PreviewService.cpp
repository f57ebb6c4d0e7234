/*
 * Builds fixed sample content in memory for the home page and the notices, without waiting or
 * contacting anything. The language code and the stop token are ignored throughout, so the answers
 * are the same for every language and a stop request changes nothing. Ids are drawn at random and
 * times are taken from the clock on each call, while titles, counts and speeds stay the same.
 */
#include "PreviewService.h"

#include <array>
#include <chrono>

namespace keystrel {

namespace {

// Each call draws a new id, so an album fetched twice has the same title but is not the same album
// by id.
AlbumReference album(const std::string& title, AlbumKind kind, int64_t texts, int64_t reviews, float rating) {
    AlbumReference reference;
    reference.id = Uuid::random();
    reference.title = title;
    reference.kind = kind;
    reference.textsCount = texts;
    reference.reviewsCount = reviews;
    reference.averageRating = rating;
    return reference;
}

} // namespace

std::vector<AlbumReference> PreviewService::newestAlbums(const std::string&, int64_t count, std::stop_token) {
    const std::array titles{"Home Row Basics", "Numbers and Symbols", "Classic Poems",   "Coding Keywords",
                            "Speed Bursts",    "Travel Stories",      "Capital Letters", "Science Facts"};
    std::vector<AlbumReference> albums;
    // A count of 0 or less gives an empty list, and a count above the number of titles gives them
    // all.
    for (std::size_t i = 0; i < titles.size() && static_cast<int64_t>(i) < count; ++i) {
        // The index varies the cards: the second, fifth and eighth albums are challenging, every
        // other album has no reviews, and the ratings cycle through 4.0, 4.25, 4.5 and 4.75. The
        // text counts climb from 8 to 29.
        albums.push_back(album(titles[i], i % 3 == 1 ? AlbumKind::challenging : AlbumKind::casual,
                               static_cast<int64_t>(8 + i * 3),
                               i % 2 == 0 ? static_cast<int64_t>(i * 4 + 1) : 0,
                               4.0F + static_cast<float>(i % 4) / 4));
    }
    return albums;
}

std::vector<SessionLeaderboardEntry> PreviewService::latestTopSessions(const std::string&, std::stop_token) {
    // The last racer has an empty country, so the list also contains a row without one.
    const std::array<std::pair<const char*, const char*>, 5> racers{
        {{"Amelia", "gb"}, {"Jonas", "de"}, {"Lucía", "es"}, {"Kenji", "jp"}, {"Noor", ""}}};
    std::vector<SessionLeaderboardEntry> sessions;
    for (std::size_t i = 0; i < racers.size(); ++i) {
        SessionLeaderboardEntry entry;
        entry.userId = Uuid::random();
        entry.displayName = racers[i].first;
        entry.country = racers[i].second;
        entry.rank = static_cast<int64_t>(i + 1);
        // Falls by 9.7 per place, from 118.4 for the first to 79.6 for the fifth, so the speeds
        // agree with the ranks.
        entry.wpm = 118.4 - static_cast<double>(i) * 9.7;
        entry.typingTextId = Uuid::random();
        entry.typingTextTitle = i % 2 == 0 ? "The Quick Brown Fox" : "A Walk in the Park";
        // The index is unsigned, so these subtractions are too and would wrap below zero. With
        // five racers the lowest values are 80 ranked sessions, 240 practice sessions and 170,000
        // words; this one would wrap from the fourteenth racer on.
        entry.totalRankedSessions = static_cast<int64_t>(120 - i * 10);
        entry.totalPracticeSessions = static_cast<int64_t>(340 - i * 25);
        entry.bestRankedWpm = static_cast<float>(entry.wpm + 6);
        entry.bestPracticeWpm = static_cast<float>(entry.wpm + 9);
        entry.totalWordsTyped = static_cast<int64_t>(250'000 - i * 20'000);
        sessions.push_back(entry);
    }
    return sessions;
}

AlbumReference PreviewService::defaultAlbum(const std::string&, std::stop_token) {
    return album("Touch Typing from Zero", AlbumKind::casual, 24, 310, 4.8F);
}

std::vector<ServerAlert> PreviewService::fetchAlerts(std::stop_token) {
    ServerAlert alert;
    alert.id = Uuid::random();
    alert.text = "The leaderboards are resetting tonight at 22:00 UTC.";
    alert.ctaText = "Read more";
    alert.ctaUrl = "https://example.com/news";
    alert.severity = "info";
    // The period begins an hour ago and ends a day ahead, so the alert is current whenever it is
    // fetched.
    alert.startDate = systemNow() - std::chrono::hours(1);
    alert.endDate = systemNow() + std::chrono::hours(24);
    return {alert};
}

std::vector<ServerAnnouncement> PreviewService::fetchAnnouncements(std::stop_token) {
    ServerAnnouncement announcement;
    announcement.title = "New albums every week";
    announcement.content = "Fresh courses for every level land in the album store each Monday.";
    announcement.actionButtonName = "Open the store";
    announcement.actionUrl = "https://example.com/store";
    announcement.createdAt = systemNow();
    return {announcement};
}

} // namespace keystrel
