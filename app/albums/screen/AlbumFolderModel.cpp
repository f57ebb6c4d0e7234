/*
 * Loads the albums of one folder in one language and hands them to a card list for the view. A
 * load sets the state to loading, runs the request as background work and applies the answer in a
 * handler that fills the list or sets a failure. The loader, the folder's id, the language and a
 * stop token are copied into the work, so it does not read the model's members. Stopping only
 * requests it through the shared stop source, and the former state returns when the handler sees
 * the cancellation.
 */
#include "AlbumFolderModel.h"

#include "AlbumCardList.h"
#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "app/albums/model/AlbumFailure.h"

namespace keystrel {

AlbumFolderModel::AlbumFolderModel(AlbumFolder folder, std::string languageCode,
                                   std::shared_ptr<AlbumsLoading> loader, BackgroundWork work,
                                   QObject* parent)
    : QObject(parent), folder_(std::move(folder)), languageCode_(std::move(languageCode)),
      loader_(std::move(loader)), work_(std::move(work)), albums_(new AlbumCardList(this)) {}

AlbumFolderModel::~AlbumFolderModel() {
    // The work may outlive the page, so it is asked to stop when the model goes away.
    if (loadStop_) {
        loadStop_->request_stop();
    }
}

void AlbumFolderModel::setState(AlbumLoadState state) {
    // Setting an equal state sends no signal. The comparison includes the failure text, so a
    // different failure does.
    if (state_ != state) {
        state_ = std::move(state);
        emit stateChanged();
    }
}

void AlbumFolderModel::load() {
    if (!loader_) {
        return;
    }
    const AlbumLoadState previous = state_;
    setState({AlbumLoadState::Kind::loading, {}});
    auto stop = std::make_shared<std::stop_source>();
    loadStop_ = stop;
    work_.run(
        this,
        [loader = loader_, id = folder_.id, code = languageCode_, token = stop->get_token()] {
            return loader->folderContents(id, code, token);
        },
        [this, previous](WorkResult<AlbumFolderContents> result) {
            if (result.succeeded()) {
                // The cards are filled before the state says loaded, so a view that reacts to it
                // finds them. A failed or cancelled load leaves the former cards in place.
                albums_->setAlbums(std::move(result.value().albums));
                setState({AlbumLoadState::Kind::loaded, {}});
            } else if (isCancellation(result.error())) {
                setState(previous);
            } else {
                setState(AlbumLoadState::failed(AlbumTexts::failureText(albumFailureOf(result.error()))));
            }
        });
}

void AlbumFolderModel::stopLoad() {
    if (loadStop_) {
        loadStop_->request_stop();
    }
}

} // namespace keystrel
