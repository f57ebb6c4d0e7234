/*
 * Derives the spotlight card's contents from an album and a locale, without keeping anything
 * between calls. Two flags give the state, the state gives the heading with its link, and a kept
 * album gives the figures for the in-progress state.
 */
#include "app/home/model/AlbumSpotlight.h"

#include "core/NumberText.h"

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
        return {locale.text(QT_TRANSLATE_NOOP("Home", "Continue your last album run")),
                locale.text(QT_TRANSLATE_NOOP("Home", "See My Albums")), SpotlightLink::myAlbums};
    case SpotlightState::starter:
        return {locale.text(QT_TRANSLATE_NOOP("Home", "New to Typing? Learn Step by Step")),
                locale.text(QT_TRANSLATE_NOOP("Home", "See Albums Store")), SpotlightLink::albumsStore};
    case SpotlightState::empty:
        break;
    }
    // The empty state lands here after the switch, which also gives a value outside the enum a
    // heading. It shares its title with the in-progress state but links to the store.
    return {locale.text(QT_TRANSLATE_NOOP("Home", "Continue your last album run")),
            locale.text(QT_TRANSLATE_NOOP("Home", "See Albums Store")), SpotlightLink::albumsStore};
}

SpotlightProgress SpotlightProgress::of(const KeptAlbum& album, const HomeLocale& locale) {
    SpotlightProgress progress;
    progress.isCompleted = album.status == AlbumRun::Status::completed;
    progress.fraction = album.fraction();
    progress.percent = wholePercent(progress.fraction);
    progress.percentText = wholeText(locale.locale, progress.percent) + "%";
    // The plural form follows the total, not the passed count: 1 of 5 asks for the form of 5.
    progress.passedText = localizedText(
        locale, QT_TRANSLATE_N_NOOP("Home", "%lld of %lld texts passed"),
        {wholeText(locale.locale, album.passed, false), wholeText(locale.locale, album.total, false)},
        album.total);
    return progress;
}

} // namespace keystrel
