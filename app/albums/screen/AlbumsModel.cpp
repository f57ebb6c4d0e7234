/*
 * Holds the navigation path, storefront and kept albums of the albums screen and starts the work
 * that fills them. The open, show and back calls build a new path and hand it to setPath, which
 * keys the pages, announces the change and starts a cover's return flight. The storefront loads in
 * the background under a generation number, and only the newest generation's result is used. Page
 * models are cached per album until the practice language or the account changes.
 */
#include "AlbumsModel.h"

#include "AlbumBrowseModel.h"
#include "AlbumDetailsModel.h"
#include "AlbumFolderModel.h"
#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsLog.h"
#include "CoverFlight.h"
#include "app/ui/pictures/CoverImages.h"

#include <QQmlEngine>

namespace keystrel {

namespace {

// The order must match the Tab enum, because tabName and setTabName cast between an index here and
// a Tab.
constexpr std::array tabNames{"store", "all", "mine"};

std::string lowerId(const Uuid& id) {
    return idText(id).toStdString();
}

} // namespace

AlbumsModel::AlbumsModel(AlbumsServices services, QObject* parent)
    : QObject(parent), services_(std::move(services)) {
    // The model is the parent of the flight, so Qt deletes it with the model. The flight keeps a
    // reference to the clock, which must therefore outlive both.
    flight_ = new CoverFlight(
        services_.scheduler, *services_.clock,
        [](const QUrl& url) { return CoverImages::shared().largestCachedImage(url); }, this);
    browse_ = new AlbumBrowseModel(this, this);
}

// Asks a running store load to stop but does not wait for it to end.
AlbumsModel::~AlbumsModel() {
    if (storeStop_) {
        storeStop_->request_stop();
    }
}

void AlbumsModel::setAvailable(bool available) {
    if (isAvailable_ == available) {
        return;
    }
    isAvailable_ = available;
    emit isAvailableChanged();
    // Availability is part of the store's task key, so the key has changed as well. The browse
    // model is told at the same time.
    emit storeTaskKeyChanged();
    emit browse_->taskKeyChanged();
}

void AlbumsModel::setTab(Tab tab) {
    if (tab_ != tab) {
        tab_ = tab;
        emit tabChanged();
    }
}

QString AlbumsModel::tabName() const {
    return QString::fromLatin1(tabNames[static_cast<size_t>(tab_)]);
}

void AlbumsModel::setTabName(const QString& name) {
    for (size_t index = 0; index < tabNames.size(); ++index) {
        if (name == QLatin1String(tabNames[index])) {
            setTab(static_cast<Tab>(index));
        }
    }
}

// Takes the path by value so callers can build on a copy of the current one. The previous path is
// saved first because pathDidChange has to compare the two after the assignment.
void AlbumsModel::setPath(AlbumPath path) {
    const AlbumPath previous = path_;
    if (path != path_) {
        // The pages below the first change keep their keys, so the views keep those pages.
        std::vector<std::uint64_t> keys;
        // Once one page differs, same stays false for the rest, so later pages get new keys even
        // where their routes match. With pages A, B under keys 1, 2, changing to A, C, D gives
        // keys 1, 3, 4.
        bool same = true;
        for (size_t index = 0; index < path.size(); ++index) {
            same = same && index < path_.size() && path[index] == path_[index];
            keys.push_back(same ? pathKeys_[index] : ++nextPathKey_);
        }
        path_ = std::move(path);
        // Keys and path are replaced together, before the signal, because pathValues reads both by
        // the same index.
        pathKeys_ = std::move(keys);
        emit pathChanged();
    }
    pathDidChange(previous);
}

void AlbumsModel::pathDidChange(const AlbumPath& previous) {
    if (const auto album = poppedAlbum(previous, path_)) {
        flight_->flyBack(idText(*album));
    }
}

QVariantList AlbumsModel::pathValues() const {
    QVariantList values;
    for (size_t index = 0; index < path_.size(); ++index) {
        values << QVariant::fromValue(AlbumRouteValue(path_[index], pathKeys_[index]));
    }
    return values;
}

void AlbumsModel::setPendingRoute(std::optional<AlbumRoute> route) {
    if (pendingRoute_ != route) {
        pendingRoute_ = std::move(route);
        emit pendingRouteChanged();
    }
}

QVariantList AlbumsModel::sectionValues() const {
    QVariantList values;
    for (const Storefront::Section& section : sections_) {
        values << QVariant::fromValue(AlbumSectionValue(section));
    }
    return values;
}

QVariantList AlbumsModel::keptValues() const {
    // Read once, so that all rows measure their last attempt against the same instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QVariantList values;
    for (const KeptAlbum& album : kept_) {
        values << QVariant::fromValue(KeptAlbumValue(album, now));
    }
    return values;
}

// Changes whenever the language code or the availability does, for example from "de", "false" to
// "de", "true".
QStringList AlbumsModel::storeTaskKey() const {
    return {languageCode(), isAvailable_ ? QStringLiteral("true") : QStringLiteral("false")};
}

// Gives an empty code when no language function was supplied, instead of calling an empty
// std::function, which would throw.
std::string AlbumsModel::languageCodeText() const {
    return services_.practice.language ? services_.practice.language().code : std::string();
}

QString AlbumsModel::languageCode() const {
    return QString::fromStdString(languageCodeText());
}

QString AlbumsModel::languageName() const {
    if (!services_.practice.language) {
        return {};
    }
    return QString::fromStdString(services_.practice.language().displayName(AlbumTexts::localeName()));
}

QString AlbumsModel::languageLocalizedName() const {
    if (!services_.practice.language) {
        return {};
    }
    return QString::fromStdString(services_.practice.language().localizedName(AlbumTexts::localeName()));
}

// Only announces the change. Clearing the pages and page models of the old language is left to
// updateShownLanguage.
void AlbumsModel::practiceLanguageChanged() {
    emit languageChanged();
    emit storeTaskKeyChanged();
    emit browse_->taskKeyChanged();
}

void AlbumsModel::setStoreState(AlbumLoadState state) {
    if (storeState_ != state) {
        storeState_ = std::move(state);
        emit storeStateChanged();
    }
}

void AlbumsModel::setSections(std::vector<Storefront::Section> sections) {
    if (sections_ == sections) {
        return;
    }
    sections_ = std::move(sections);
    emit sectionsChanged();
}

void AlbumsModel::loadStore() {
    // Raised before the availability check, so that a load already running is outdated even when
    // no new one starts. If load 4 is followed by load 5, the result of 4 no longer matches and is
    // dropped, even a successful one.
    const int generation = ++storeGeneration_;
    if (storeStop_) {
        storeStop_->request_stop();
        storeStop_.reset();
    }
    if (!isAvailable_ || !services_.loader) {
        setStoreState({});
        setSections({});
        return;
    }
    // Kept so that a cancelled load can put it back. The sections are not cleared while loading,
    // so a store that was loaded returns to that state with its sections still in place.
    const AlbumLoadState previous = storeState_;
    setStoreState({AlbumLoadState::Kind::loading, {}});
    auto stop = std::make_shared<std::stop_source>();
    storeStop_ = stop;
    services_.work.run(
        this,
        [loader = services_.loader, code = languageCodeText(), token = stop->get_token()] {
            return loader->storefront(code, token);
        },
        [this, generation, previous](WorkResult<Storefront> result) {
            if (generation != storeGeneration_) {
                return;
            }
            storeStop_.reset();
            if (result.succeeded()) {
                std::vector<Storefront::Section> shown;
                for (Storefront::Section& section : result.value().sections) {
                    // Sections without items are left out, so the screen gets no heading with
                    // nothing under it.
                    if (!section.items.empty()) {
                        shown.push_back(std::move(section));
                    }
                }
                // The sections are set before the state, so whoever reacts to the loaded state
                // already finds the new ones.
                setSections(std::move(shown));
                setStoreState({AlbumLoadState::Kind::loaded, {}});
                return;
            }
            if (isCancellation(result.error())) {
                setStoreState(previous);
                return;
            }
            reportAlbumFailure(*services_.telemetry, "Loading the album store failed", result.error());
            setStoreState(AlbumLoadState::failed(AlbumTexts::failureText(albumFailureOf(result.error()))));
        });
}

// Leaves the generation as it is, so the running load still reports back. A cancellation then
// restores the earlier state, while a load that finishes anyway is still shown.
void AlbumsModel::stopStoreLoad() {
    if (storeStop_) {
        storeStop_->request_stop();
    }
}

// Reads the database directly on the calling thread. If the read throws, the failure is reported
// and the list shown so far stays.
void AlbumsModel::reloadKept() {
    try {
        auto kept = services_.database->keptAlbums(languageCodeText());
        if (kept != kept_) {
            kept_ = std::move(kept);
            emit keptChanged();
        }
    } catch (...) {
        reportAlbumFailure(*services_.telemetry, "Reading the kept albums failed", std::current_exception());
    }
}

void AlbumsModel::trackOpened(const Uuid& albumID) {
    services_.telemetry->track(TelemetryEnvelope::EventKind{"AlbumsStore_AlbumOpened", {}},
                               {{"AlbumId", lowerId(albumID)}});
}

void AlbumsModel::openAlbum(const Uuid& albumID) {
    trackOpened(albumID);
    // The flight must start before the path changes: it takes off from the tile and waits, and
    // registering the new page's cover is what lands it.
    flight_->launch(idText(albumID));
    AlbumPath path = path_;
    path.push_back(AlbumRoute::album(albumID));
    setPath(std::move(path));
}

void AlbumsModel::openAlbum(const QString& albumID) {
    if (const auto id = idFrom(albumID)) {
        openAlbum(*id);
    }
}

void AlbumsModel::showAlbum(const Uuid& albumID) {
    trackOpened(albumID);
    const AlbumRoute route = AlbumRoute::album(albumID);
    // An album page already on top is left as it is, along with the pages below it. Otherwise this
    // album becomes the whole path.
    if (path_.empty() || path_.back() != route) {
        setPath({route});
    }
    if (services_.navigation.screen && services_.navigation.screen() != Screen::albums) {
        // The route is stored before the switch, so it is there for applyPendingRoute as soon as
        // the albums screen comes up.
        setPendingRoute(route);
        services_.navigation.setScreen(Screen::albums);
    }
}

void AlbumsModel::showAlbum(const QString& albumID) {
    if (const auto id = idFrom(albumID)) {
        showAlbum(*id);
    }
}

void AlbumsModel::applyPendingRoute() {
    if (!pendingRoute_) {
        return;
    }
    // Copied first, because the next line empties the optional it comes from.
    const AlbumRoute route = *pendingRoute_;
    setPendingRoute(std::nullopt);
    // The usual case after showAlbum or openReview, which set the path themselves. Returning here
    // keeps the pages below, such as the folder a review was opened over.
    if (!path_.empty() && path_.back() == route) {
        return;
    }
    setPath({route});
}

void AlbumsModel::openReview(const Uuid& albumID) {
    // The wish is set before the page is pushed, so the page finds it in the model when it
    // appears. Unlike showAlbum, this call adds to the current path instead of replacing it.
    detailsModel(albumID)->setWantsReviewForm(true);
    const AlbumRoute route = AlbumRoute::album(albumID);
    if (path_.empty() || path_.back() != route) {
        AlbumPath path = path_;
        path.push_back(route);
        setPath(std::move(path));
    }
    if (services_.navigation.screen && services_.navigation.screen() != Screen::albums) {
        setPendingRoute(route);
        services_.navigation.setScreen(Screen::albums);
    }
}

void AlbumsModel::openReview(const QString& albumID) {
    if (const auto id = idFrom(albumID)) {
        openReview(*id);
    }
}

void AlbumsModel::openFolder(AlbumFolder folder) {
    AlbumPath path = path_;
    path.push_back(AlbumRoute::folder(std::move(folder)));
    setPath(std::move(path));
}

void AlbumsModel::openFolder(const AlbumFolderValue& folder) {
    openFolder(folder.folder());
}

void AlbumsModel::goBack() {
    if (!path_.empty()) {
        setPath(AlbumPath(path_.begin(), path_.end() - 1));
    }
}

void AlbumsModel::goToRoot() {
    setPath({});
}

// Returns the same model for the same album until clearDetails runs, so callers should not keep
// the pointer beyond that.
AlbumDetailsModel* AlbumsModel::detailsModel(const Uuid& albumID) {
    if (const auto found = details_.find(albumID); found != details_.end()) {
        return found->second;
    }
    auto* model = new AlbumDetailsModel(albumID, *this, this);
    // Stops the QML engine from deleting a model that details_ still points to.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    details_.emplace(albumID, model);
    emit detailsChanged();
    return model;
}

AlbumDetailsModel* AlbumsModel::detailsModel(const QString& albumID) {
    const auto id = idFrom(albumID);
    return id ? detailsModel(*id) : nullptr;
}

AlbumFolderModel* AlbumsModel::makeFolderModel(const AlbumFolderValue& folder) {
    auto* model = new AlbumFolderModel(folder.folder(), languageCodeText(), services_.loader, services_.work);
    // The model has no parent, so the engine's garbage collector deletes it once QML no longer
    // refers to it. The language is fixed when the model is made.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

void AlbumsModel::reloadProgress() {
    reloadKept();
    for (const auto& [id, model] : details_) {
        model->reloadLocal();
    }
}

void AlbumsModel::clearDetails() {
    for (const auto& [id, model] : details_) {
        // Deletion waits for the event loop, so a caller still inside one of these models can
        // return first.
        model->deleteLater();
    }
    details_.clear();
    emit detailsChanged();
}

void AlbumsModel::updateShownLanguage(const QString& code) {
    const std::string shown = code.toStdString();
    if (shownLanguage_ == shown) {
        return;
    }
    // The first call only records the language, as there is nothing older to clear. Going from
    // unset to "de" just reads the kept albums; going on to "fr" also drops pages, page models and
    // browse results.
    const bool changed = shownLanguage_.has_value();
    shownLanguage_ = shown;
    if (changed) {
        setPath({});
        clearDetails();
        browse_->reset();
    }
    reloadKept();
}

void AlbumsModel::forgetAccount() {
    // The path goes first, so that pages are told to leave before the models they use are
    // scheduled for deletion.
    setPath({});
    clearDetails();
    browse_->reset();
    reloadKept();
}

} // namespace keystrel
