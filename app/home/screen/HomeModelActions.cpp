/*
 * Carries out the page's start and navigation actions, mostly by bringing the practice or albums
 * model into the wanted state and then switching the main window. Ids that arrive as strings are
 * parsed first, and one that does not parse does nothing. Both models may be null, so the actions
 * that use them check and either give up or still show a screen.
 */
#include "HomeModel.h"
#include "app/albums/screen/AlbumsModel.h"
#include "app/home/model/ContinueAlbum.h"
#include "app/practice/session/PracticeModel.h"

namespace keystrel {

void HomeModel::showScreen(const QString& name) {
    if (const auto screen = screenNamed(name.toStdString()); screen && services_.showScreen) {
        services_.showScreen(*screen);
    }
}

void HomeModel::continueAlbum() {
    const ContinueAlbumAction action = continueAlbumAction(ongoingAlbum(), *services_.database);
    // The id's meaning follows the kind: a step for openStep, an album for showAlbum. The fallback
    // below therefore takes the album's id from ongoingAlbum().
    switch (action.kind) {
    case ContinueAlbumAction::Kind::nothing:
        return;
    case ContinueAlbumAction::Kind::openStore:
        openAlbumsStore();
        return;
    case ContinueAlbumAction::Kind::openStep:
        if (practice_) {
            practice_->openAlbumStep(action.id);
            services_.showScreen(Screen::practice);
            return;
        }
        // Without the practice model the step cannot open; the album's page is the next best place.
        openAlbum(ongoingAlbum()->album.id);
        return;
    case ContinueAlbumAction::Kind::showAlbum:
        openAlbum(action.id);
        return;
    }
}

void HomeModel::openAlbum(const Uuid& albumID) {
    if (albums_) {
        albums_->showAlbum(albumID);
        return;
    }
    services_.showScreen(Screen::albums);
}

void HomeModel::openAlbum(const QString& albumID) {
    if (const auto id = Uuid::parse(albumID.toStdString())) {
        openAlbum(*id);
    }
}

void HomeModel::openAlbumsStore() {
    if (albums_) {
        if (albums_->tab() != AlbumsModel::Tab::store) {
            albums_->setTab(AlbumsModel::Tab::store);
        }
        // The path is emptied even when the tab already fits, so a path left from earlier does not
        // stay open.
        albums_->setPath({});
    }
    services_.showScreen(Screen::albums);
}

void HomeModel::openMyAlbums() {
    if (albums_) {
        if (albums_->tab() != AlbumsModel::Tab::mine) {
            albums_->setTab(AlbumsModel::Tab::mine);
        }
        albums_->setPath({});
    }
    services_.showScreen(Screen::albums);
}

void HomeModel::startRanked() {
    if (!practice_ || !practice_->canRace()) {
        return;
    }
    if (practice_->albumStep()) {
        practice_->closeAlbum();
    }
    // switchMode() takes no target and changes to the other mode, so calling it while already
    // ranked would leave ranked.
    if (practice_->mode() != PracticeModel::Mode::ranked) {
        practice_->switchMode();
    }
    services_.showScreen(Screen::practice);
}

void HomeModel::startPractice() {
    if (practice_ && practice_->mode() == PracticeModel::Mode::ranked) {
        practice_->switchMode();
    }
    services_.showScreen(Screen::practice);
}

void HomeModel::practiceText(const Uuid& textID) {
    std::optional<TypingText> text;
    try {
        // A read that throws ends like a missing text, before the practice model has been touched.
        text = services_.database->fetchText(textID);
    } catch (...) {
        return;
    }
    if (!text || !practice_) {
        return;
    }
    practice_->leaveRanked();
    // The text's own language is set before the text begins, as it may differ from the one in
    // practice.
    practice_->switchLanguage(QString::fromStdString(text->languageCode));
    practice_->beginText(text);
    services_.showScreen(Screen::practice);
}

void HomeModel::practiceText(const QString& textID) {
    if (const auto id = Uuid::parse(textID.toStdString())) {
        practiceText(*id);
    }
}

} // namespace keystrel
