#include "app/home/model/AlbumSpotlight.h"

#include "app/home/model/HomeFigures.h"
#include "app/home/model/LocaleFormats.h"

namespace keystrel {

SpotlightState spotlightState(bool hasOngoingAlbum, bool hasStarterAlbum) {
    if (hasOngoingAlbum) {
        return SpotlightState::inProgress;
    }
    return hasStarterAlbum ? SpotlightState::starter : SpotlightState::empty;
}

SpotlightHeading SpotlightHeading::of(SpotlightState state, const HomeLocale& locale) {
    switch (state) {
    case SpotlightState::inProgress:
        return {locale.text("Continue your last album run"), locale.text("See My Albums"),
                SpotlightLink::myAlbums};
    case SpotlightState::starter:
        return {locale.text("New to Typing? Learn Step by Step"), locale.text("See Albums Store"),
                SpotlightLink::albumsStore};
    case SpotlightState::empty:
        break;
    }
    return {locale.text("Continue your last album run"), locale.text("See Albums Store"),
            SpotlightLink::albumsStore};
}

SpotlightProgress SpotlightProgress::of(const KeptAlbum& album, const HomeLocale& locale) {
    SpotlightProgress progress;
    progress.isCompleted = album.status == AlbumRun::Status::completed;
    progress.fraction = album.fraction();
    progress.percent = roundedWhole(progress.fraction * 100);
    progress.percentText = NumberTexts(locale.locale).whole(progress.percent) + "%";
    progress.passedText =
        localizedText(locale, "%lld of %lld texts passed",
                      {std::to_string(album.passed), std::to_string(album.total)}, album.total);
    return progress;
}

} // namespace keystrel
