#pragma once

#include "app/home/model/HomeLocale.h"
#include "app/home/model/SpeedChart.h"
#include "core/Preferences.h"
#include "data/AppDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// The kept albums the home page puts forward: the most recently attempted album whose run is active, and
// the one whose run is completed. An album without a run, with an abandoned run or never attempted is
// neither.
struct AlbumChoice {
    std::optional<KeptAlbum> inProgress;
    std::optional<KeptAlbum> completed;
    int64_t keptCount = 0;

    // `albums` as the database lists them, the most recently attempted first.
    [[nodiscard]] static AlbumChoice from(const std::vector<KeptAlbum>& albums);

    // What the album spotlight shows and "continue" acts on: the album in progress, else the completed one.
    [[nodiscard]] const std::optional<KeptAlbum>& ongoing() const {
        return inProgress ? inProgress : completed;
    }

    friend bool operator==(const AlbumChoice&, const AlbumChoice&) = default;
};

// Everything the home page reads from the local database for one practice language and chart range.
struct HomeLocalFigures {
    HomeStats stats;
    PracticeCalendar calendar;
    AlbumChoice albums;
    SpeedChart speed;

    friend bool operator==(const HomeLocalFigures&, const HomeLocalFigures&) = default;
};

// The four reads of the home page in order (figures, calendar, kept albums, speed history), stopping at the
// first that fails with its DatabaseError. Safe to run off the main thread: it only reads.
[[nodiscard]] HomeLocalFigures loadHomeFigures(const AppDatabase& database, const std::string& languageCode,
                                               SpeedRange range, const HomeLocale& locale);

// The telemetry contexts of the two failures; the log sentence adds ": " and the error.
inline constexpr std::string_view loadingHomePageFailed = "Loading the home page failed";
inline constexpr std::string_view loadingSpeedChartFailed = "Loading the speed chart failed";

// The preference that keeps the chosen chart range by its raw value.
inline constexpr std::string_view speedRangeKey = "home.speedRange";

// The stored range; nothing stored, or a text that names no range, gives the last ten runs. Reading it
// writes nothing back.
[[nodiscard]] SpeedRange storedSpeedRange(const Preferences& preferences);
void storeSpeedRange(Preferences& preferences, SpeedRange range);

} // namespace keystrel
