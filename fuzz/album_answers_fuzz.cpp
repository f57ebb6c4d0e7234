#include "api/albums/AlbumPreview.h"
#include "api/albums/AlbumProgress.h"
#include "api/albums/Storefront.h"
#include "api/client/ServiceCoding.h"
#include "api/customization/ServerCustomization.h"
#include "api/leaderboards/Leaderboard.h"
#include "api/notices/ServerNotices.h"
#include "api/reviews/AlbumReview.h"
#include "app/albums/model/KeptRecords.h"
#include "core/DecodingError.h"
#include "data/AppDatabase.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

using namespace keystrel;

namespace {

// No record holds a figure that is not finite: such a number is a value of the wrong type.
void requireFinite(std::initializer_list<double> figures) {
    for (const double figure : figures) {
        if (!std::isfinite(figure)) {
            std::abort();
        }
    }
}

void check(const AlbumReference& album) {
    requireFinite({album.averageRating});
}

void check(const AlbumMetadata& metadata) {
    requireFinite({metadata.averageRating});
}

void check(const AlbumConditions& conditions) {
    requireFinite({conditions.minimumAccuracy});
}

void check(const AlbumPreview& preview) {
    check(preview.metadata);
    for (const auto& text : preview.texts) {
        check(text.conditions);
    }
    for (std::size_t i = 1; i < preview.texts.size(); ++i) {
        if (preview.texts[i - 1].sequence > preview.texts[i].sequence) {
            std::abort();
        }
    }
}

// A download the album page would keep goes into a database of its own, and every read of kept albums
// must still work afterwards; one it refuses stores nothing.
void keep(const AlbumDownload& download) {
    KeptRecords records;
    try {
        records = checkedKeptRecords(download, download.metadata.id, {"ar", "de", "en", "es"},
                                     Date(std::chrono::milliseconds(1'700'000'000'000)));
    } catch (const AlbumDownloadRefused&) {
        return;
    }
    const auto database =
        AppDatabase::inMemory([] { return Date(std::chrono::milliseconds(1'700'000'000'000)); });
    database->keepAlbum(records.album, records.texts);
    const auto progress = database->albumProgress(download.metadata.id);
    if (!progress || progress->steps.size() != records.texts.size()) {
        std::abort();
    }
    for (const auto& step : progress->steps) {
        requireFinite({step.step.conditions.minimumAccuracy});
    }
    if (database->keptAlbums(download.metadata.languageCode).size() != 1) {
        std::abort();
    }
}

void check(const AlbumDownload& download) {
    check(download.metadata);
    for (const auto& text : download.texts) {
        check(text.conditions);
    }
    keep(download);
}

void check(const AlbumProgress& progress) {
    for (const auto& step : progress.steps) {
        requireFinite({step.bestWpm, step.bestAccuracy});
    }
}

void check(const AlbumReviewPage& page) {
    if (page.stats) {
        requireFinite({page.stats->averageRating});
    }
    if (page.continuationToken && page.continuationToken->empty()) {
        std::abort();
    }
}

void check(const LeaderboardEntry& entry) {
    requireFinite({entry.rankedRecentWpm, entry.bestRankedWpm, entry.bestPracticeWpm});
}

void check(const LeaderboardPage& page) {
    for (const auto& entry : page.items) {
        check(entry);
    }
}

void check(const SessionLeaderboard& board) {
    for (const auto& race : board.topRaces) {
        requireFinite({race.wpm});
        check(race.leaderboardEntry());
    }
}

template <class Record> void check(const Record&) {}

// A reader may only ever refuse a value with DecodingError; what it reads must hold no non-finite figure.
template <class Decode> void readOrRefuse(const nlohmann::json& value, Decode decode) {
    try {
        check(decode(value));
    } catch (const DecodingError&) {
    }
}

// Through the envelope, as the endpoints read an answer: a record or an invalid response.
template <class Decode> void answerOrRefuse(std::string_view answer, Decode decode) {
    try {
        check(decodedPayload(answer, decode, {}));
    } catch (const APIError& error) {
        if (error.kind() != APIError::Case::invalidResponse || error.status() != 200) {
            std::abort();
        }
    }
}

template <class Visit> void eachDecoder(Visit visit) {
    visit(AlbumReference::decode);
    visit(AlbumFolder::decode);
    visit(Storefront::decode);
    visit(Storefront::Section::decode);
    visit(AlbumPage::decode);
    visit(AlbumFolderContents::decode);
    visit(AlbumConditions::decode);
    visit(AlbumMetadata::decode);
    visit(AlbumPreview::decode);
    visit(AlbumPreview::Text::decode);
    visit(AlbumDownload::decode);
    visit(AlbumDownload::Text::decode);
    visit(AlbumProgress::decode);
    visit(AlbumProgress::Step::decode);
    visit(AlbumReview::decode);
    visit(AlbumReviewStats::decode);
    visit(AlbumReviewPage::decode);
    visit(LeaderboardEntry::decode);
    visit(LeaderboardPage::decode);
    visit(SessionLeaderboardEntry::decode);
    visit(SessionLeaderboard::decode);
    visit(ServerCustomization::decode);
    visit(ServerEntitlement::decode);
    visit(ServerEntitlement::decodeList);
    visit(ServerAlert::decode);
    visit(ServerAlert::decodeList);
    visit(ServerAnnouncement::decode);
    visit(ServerAnnouncement::decodeList);
}

// The readers that drop an element without a failure give a value exactly where the failing reader does,
// and the same value.
template <class Read, class Decode>
void readsAsDecodes(const nlohmann::json& value, Read read, Decode decode) {
    const auto readValue = read(value);
    std::optional<decltype(decode(value))> decoded;
    try {
        decoded = decode(value);
    } catch (const DecodingError&) {
    }
    if (readValue.has_value() != decoded.has_value() || (readValue && !(*readValue == *decoded))) {
        std::abort();
    }
}

} // namespace

// Every reader of the album, review, leaderboard, customization, reward and notice answers takes any bytes:
// as a whole answer through the envelope, and as the value itself and as its "data"; a download goes on
// through the album page's check into the database.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eachDecoder([&](auto decode) { answerOrRefuse(text, decode); });
    const auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return 0;
    }
    readsAsDecodes(value, AlbumProgress::Step::read, AlbumProgress::Step::decode);
    eachDecoder([&](auto decode) {
        readOrRefuse(value, decode);
        if (value.is_object() && value.contains("data")) {
            readOrRefuse(value["data"], decode);
        }
    });
    return 0;
}
