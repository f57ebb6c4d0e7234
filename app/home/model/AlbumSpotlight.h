#pragma once

#include "app/home/model/HomeLocale.h"
#include "data/albums/AlbumResults.h"

#include <cstdint>
#include <string>

namespace keystrel {

// What the album spotlight card shows: the album the user is on (or has finished), else the service's
// starter album, else an invitation to the store.
enum class SpotlightState { inProgress, starter, empty };

[[nodiscard]] SpotlightState spotlightState(bool hasOngoingAlbum, bool hasStarterAlbum);

// Which link the card's heading carries.
enum class SpotlightLink { myAlbums, albumsStore };

struct SpotlightHeading {
    std::string title;
    std::string linkTitle;
    SpotlightLink link = SpotlightLink::albumsStore;

    [[nodiscard]] static SpotlightHeading of(SpotlightState state, const HomeLocale& locale);
};

// The in-progress state's figures. A missing, active or abandoned run all count as not completed; the bar
// takes the exact fraction, the text the rounded percent.
struct SpotlightProgress {
    bool isCompleted = false;
    double fraction = 0;
    int64_t percent = 0;
    // "45%" in the locale's digits; the spoken value uses it too.
    std::string percentText;
    // "%lld of %lld texts passed".
    std::string passedText;

    [[nodiscard]] static SpotlightProgress of(const KeptAlbum& album, const HomeLocale& locale);
};

} // namespace keystrel
