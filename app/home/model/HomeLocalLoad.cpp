/*
 * Gathers the home page's local figures in one pass and keeps the chosen chart range in the
 * preferences. The album choice is made from the list already read, so it needs no query of its
 * own.
 */
#include "app/home/model/HomeLocalLoad.h"

#include <algorithm>

namespace keystrel {

namespace {

// Takes the first match without comparing dates, so the result is the latest attempt only if the
// list is sorted that way. Albums never attempted are passed over whatever their status.
std::optional<KeptAlbum> firstAttempted(const std::vector<KeptAlbum>& albums, AlbumRun::Status status) {
    const auto found = std::find_if(albums.begin(), albums.end(), [status](const KeptAlbum& album) {
        return album.status == status && album.lastAttemptAt.has_value();
    });
    return found == albums.end() ? std::nullopt : std::optional<KeptAlbum>(*found);
}

} // namespace

AlbumChoice AlbumChoice::from(const std::vector<KeptAlbum>& albums) {
    // The count covers the whole list, including albums that fit neither choice.
    return {firstAttempted(albums, AlbumRun::Status::active),
            firstAttempted(albums, AlbumRun::Status::completed), static_cast<int64_t>(albums.size())};
}

HomeLocalFigures loadHomeFigures(const AppDatabase& database, const std::string& languageCode,
                                 SpeedRange range, const HomeLocale& locale) {
    // The figures are returned only once complete; an exception from a read leaves the caller with
    // none of them.
    HomeLocalFigures figures;
    figures.stats = database.homeStats(languageCode);
    figures.calendar = database.practiceCalendar();
    figures.albums = AlbumChoice::from(database.keptAlbums(languageCode));
    figures.speed = SpeedChart::build(database.speedHistory(languageCode, range), locale);
    return figures;
}

SpeedRange storedSpeedRange(const Preferences& preferences) {
    const auto stored = preferences.stringValue(speedRangeKey);
    // Two fallbacks meet here: one for a missing value, one for a text that names no range.
    return stored ? speedRangeFromRaw(*stored).value_or(SpeedRange::lastTenRuns) : SpeedRange::lastTenRuns;
}

void storeSpeedRange(Preferences& preferences, SpeedRange range) {
    preferences.setValue(speedRangeKey, std::string(rawValue(range)));
}

} // namespace keystrel
