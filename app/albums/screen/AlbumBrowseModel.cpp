/*
 * Fetches albums page by page for the current language, search text and sort, and publishes
 * folders, cards and the token of the next page. The setters only change these inputs and signal a
 * new task key; a fetch starts with reload, which replaces the lists, or loadMore, which appends
 * to them. Both end in fetchPage, which hands the request to the work runner together with a
 * delivery callback. Each request remembers the generation it started in, and its page is applied
 * only while that generation is still current.
 */
#include "AlbumBrowseModel.h"

#include "AlbumCardList.h"
#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsLog.h"
#include "AlbumsModel.h"

#include <unordered_set>

namespace keystrel {

namespace {

// Indexed by the numeric value of AlbumSort in both directions, so the order here must follow the
// enum's.
constexpr std::array sortNames{"date", "price", "rating", "purchases", "reviews"};

} // namespace

AlbumBrowseModel::AlbumBrowseModel(AlbumsModel* albums, QObject* parent)
    : QObject(parent), albums_(albums), results_(new AlbumCardList(this)) {}

AlbumBrowseModel::~AlbumBrowseModel() {
    if (reloadStop_) {
        reloadStop_->request_stop();
    }
}

void AlbumBrowseModel::setSearchText(const QString& text) {
    if (searchText_ == text) {
        return;
    }
    // The key is taken before the change because it holds the trimmed text: going from "cat" to
    // "cat " signals the new text but leaves the key equal, so a trailing space does not restart
    // the load.
    const QStringList before = taskKey();
    searchText_ = text;
    emit searchTextChanged();
    if (taskKey() != before) {
        emit taskKeyChanged();
    }
}

void AlbumBrowseModel::setSort(AlbumSort sort) {
    if (sort_ != sort) {
        sort_ = sort;
        emit sortChanged();
        emit taskKeyChanged();
    }
}

QString AlbumBrowseModel::sortName() const {
    return QString::fromLatin1(sortNames[static_cast<size_t>(sort_)]);
}

// A name that matches no entry leaves the sort as it is.
void AlbumBrowseModel::setSortName(const QString& name) {
    for (size_t index = 0; index < sortNames.size(); ++index) {
        if (name == QLatin1String(sortNames[index])) {
            setSort(static_cast<AlbumSort>(index));
        }
    }
}

void AlbumBrowseModel::setAscending(bool ascending) {
    if (ascending_ != ascending) {
        ascending_ = ascending;
        emit ascendingChanged();
        emit taskKeyChanged();
    }
}

QVariantList AlbumBrowseModel::folderValues() const {
    QVariantList values;
    for (const AlbumFolder& folder : folders_) {
        values << QVariant::fromValue(AlbumFolderValue(folder));
    }
    return values;
}

const std::vector<AlbumReference>& AlbumBrowseModel::results() const {
    return results_->albums();
}

bool AlbumBrowseModel::isSearching() const {
    return !searchText_.trimmed().isEmpty();
}

QStringList AlbumBrowseModel::taskKey() const {
    // The QPointer turns null once the albums model is destroyed; the key then has an empty
    // language and "false" for availability.
    const bool available = albums_ && albums_->isAvailable();
    return {albums_ ? albums_->languageCode() : QString(), searchText_.trimmed(),
            QString::number(static_cast<int>(sort_)),
            ascending_ ? QStringLiteral("true") : QStringLiteral("false"),
            available ? QStringLiteral("true") : QStringLiteral("false")};
}

// The returned number is what a request keeps and later compares with generation_ to learn whether
// it was superseded.
int AlbumBrowseModel::advanceGeneration() {
    ++generation_;
    emit generationChanged();
    return generation_;
}

void AlbumBrowseModel::setState(AlbumLoadState state) {
    if (state_ != state) {
        state_ = std::move(state);
        emit stateChanged();
    }
}

void AlbumBrowseModel::setFolders(std::vector<AlbumFolder> folders) {
    if (folders_ != folders) {
        folders_ = std::move(folders);
        emit foldersChanged();
    }
}

void AlbumBrowseModel::setContinuation(std::optional<std::string> token) {
    if (continuation_ != token) {
        continuation_ = std::move(token);
        emit continuationChanged();
    }
}

void AlbumBrowseModel::setLoadingMore(bool loading) {
    if (isLoadingMore_ != loading) {
        isLoadingMore_ = loading;
        emit isLoadingMoreChanged();
    }
}

// Reads albums_ without a check, so a caller must have made sure that the albums model and its
// loader exist.
template <class Deliver>
void AlbumBrowseModel::fetchPage(std::optional<std::string> token, std::stop_token stop, Deliver deliver) {
    const AlbumsServices& services = albums_->services();
    const bool searching = isSearching();
    // The job gets its own copies of language, query, sort and direction, so edits made while it
    // runs do not alter the request and it need not touch the model's fields.
    services.work.run(
        this,
        [loader = services.loader, language = albums_->languageCodeText(), searching,
         query = searchText_.trimmed().toStdString(), sort = sort_, ascending = ascending_,
         token = std::move(token), stop = std::move(stop)] {
            if (searching) {
                return loader->searchAlbums(language, query, std::nullopt, std::nullopt, std::nullopt, sort,
                                            ascending, pageSize, token, stop);
            }
            return loader->browseAlbums(language, sort, ascending, pageSize, token, stop);
        },
        std::move(deliver));
}

void AlbumBrowseModel::reload(bool debounced) {
    // Advanced before the availability check, so answers still on their way are dropped even when
    // nothing new is fetched.
    const int generation = advanceGeneration();
    delay_.reset();
    if (!albums_ || !albums_->isAvailable() || !albums_->services().loader) {
        reset();
        return;
    }
    // A blank search is a browse and does not wait, even when debounced is set.
    if (debounced && isSearching()) {
        delay_ = albums_->services().scheduler->schedule(searchDelay, [this, generation] {
            delay_.reset();
            if (generation == generation_) {
                fetchFirstPage(generation);
            }
        });
        return;
    }
    fetchFirstPage(generation);
}

void AlbumBrowseModel::fetchFirstPage(int generation) {
    // Kept so that a cancelled fetch can put back the state that loading replaces.
    const AlbumLoadState previous = state_;
    setState({AlbumLoadState::Kind::loading, {}});
    auto stop = std::make_shared<std::stop_source>();
    reloadStop_ = stop;
    fetchPage(std::nullopt, stop->get_token(), [this, generation, previous](WorkResult<AlbumPage> result) {
        if (generation != generation_) {
            return;
        }
        // Comes after the generation check, since a superseded answer would otherwise clear the
        // stop source of the newer fetch.
        reloadStop_.reset();
        if (result.succeeded()) {
            AlbumPage& page = result.value();
            setFolders(std::move(page.folders));
            results_->setAlbums(std::move(page.albums));
            setContinuation(std::move(page.continuationToken));
            setState({AlbumLoadState::Kind::loaded, {}});
            return;
        }
        // Cancellation is not shown as a failure. Folders, results and continuation need no
        // restoring, because they are written only on success; a real failure keeps them as well.
        if (isCancellation(result.error())) {
            setState(previous);
            return;
        }
        reportAlbumFailure(*albums_->services().telemetry, "Browsing the albums failed", result.error());
        setState(AlbumLoadState::failed(AlbumTexts::failureText(albumFailureOf(result.error()))));
    });
}

// The generation stays the same on purpose of the callback in fetchFirstPage: a cancelled answer
// must still pass its check there to restore the previous state.
void AlbumBrowseModel::stopReload() {
    delay_.reset();
    if (reloadStop_) {
        reloadStop_->request_stop();
    }
}

void AlbumBrowseModel::loadMore() {
    // The isLoadingMore_ test keeps a second call from fetching the same continuation again while
    // the first is running.
    if (!albums_ || !albums_->services().loader || !continuation_ || isLoadingMore_) {
        return;
    }
    const int generation = generation_;
    setLoadingMore(true);
    // A default stop_token has no stop source, so stopReload does not reach this fetch; a page
    // made obsolete by a reload is dropped through the generation instead.
    fetchPage(continuation_, std::stop_token(), [this, generation](WorkResult<AlbumPage> result) {
        if (!result.succeeded()) {
            reportAlbumFailure(*albums_->services().telemetry, "Loading more albums failed", result.error());
            setLoadingMore(false);
            return;
        }
        if (generation == generation_) {
            AlbumPage& page = result.value();
            // A page may repeat albums that are already listed. With A and B shown and a page of B
            // and C, only C is added, giving A, B, C.
            std::unordered_set<Uuid> listed;
            for (const AlbumReference& album : results()) {
                listed.insert(album.id);
            }
            std::vector<AlbumReference> grown = results();
            for (AlbumReference& album : page.albums) {
                if (!listed.contains(album.id)) {
                    grown.push_back(std::move(album));
                }
            }
            // The shown albums stay in front in the same order, which lets the card list insert
            // rows rather than reset.
            results_->setAlbums(std::move(grown));
            setContinuation(std::move(page.continuationToken));
        }
        // Also done for a superseded answer, as loadMore would otherwise stay blocked.
        setLoadingMore(false);
    });
}

// Clears what was loaded and outdates pending answers; search text, sort and direction stay.
void AlbumBrowseModel::reset() {
    advanceGeneration();
    setState({});
    setFolders({});
    results_->setAlbums({});
    setContinuation(std::nullopt);
}

} // namespace keystrel
