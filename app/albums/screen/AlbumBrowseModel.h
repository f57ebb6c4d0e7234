#pragma once

#include "AlbumCardList.h"
#include "AlbumLoadState.h"
#include "api/albums/Storefront.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>

namespace keystrel {

class AlbumsModel;
class ScheduledCall;

// The All Albums tab: a search text, a sort order and direction, the first page of folders and albums of
// the practice language (a browse while the search text is blank, a search otherwise), further pages on
// demand, a short wait before a search is sent while the user types, and a generation counter that drops
// the answers of superseded requests. Belongs to the albums model; main thread only.
class AlbumBrowseModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the albums model makes its browse model")

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // "date", "price", "rating", "purchases" or "reviews".
    Q_PROPERTY(QString sort READ sortName WRITE setSortName NOTIFY sortChanged)
    Q_PROPERTY(bool ascending READ ascending WRITE setAscending NOTIFY ascendingChanged)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    // Of albumFolder values.
    Q_PROPERTY(QVariantList folders READ folderValues NOTIFY foldersChanged)
    Q_PROPERTY(keystrel::AlbumCardList* results READ resultList CONSTANT)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY isLoadingMoreChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY continuationChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList taskKey READ taskKey NOTIFY taskKeyChanged)

public:
    static constexpr int64_t pageSize = 30;
    static constexpr std::chrono::milliseconds searchDelay{350};

    AlbumBrowseModel(AlbumsModel* albums, QObject* parent = nullptr);
    ~AlbumBrowseModel() override;

    [[nodiscard]] QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    [[nodiscard]] AlbumSort sort() const noexcept { return sort_; }
    void setSort(AlbumSort sort);
    [[nodiscard]] QString sortName() const;
    void setSortName(const QString& name);
    [[nodiscard]] bool ascending() const noexcept { return ascending_; }
    void setAscending(bool ascending);
    [[nodiscard]] const AlbumLoadState& state() const noexcept { return state_; }
    [[nodiscard]] QString stateName() const { return state_.name(); }
    [[nodiscard]] QString failure() const { return state_.failure; }
    [[nodiscard]] const std::vector<AlbumFolder>& folders() const noexcept { return folders_; }
    [[nodiscard]] QVariantList folderValues() const;
    [[nodiscard]] const std::vector<AlbumReference>& results() const;
    [[nodiscard]] AlbumCardList* resultList() const noexcept { return results_; }
    [[nodiscard]] bool isLoadingMore() const noexcept { return isLoadingMore_; }
    [[nodiscard]] const std::optional<std::string>& continuation() const noexcept { return continuation_; }
    [[nodiscard]] bool hasMore() const noexcept { return continuation_.has_value(); }
    [[nodiscard]] int generation() const noexcept { return generation_; }
    // The search text without white space and line breaks at its ends is not empty.
    [[nodiscard]] bool isSearching() const;
    // Language, trimmed search text, sort code, direction and availability: the tab restarts its load
    // whenever it changes.
    [[nodiscard]] QStringList taskKey() const;

    // The first page; `debounced` waits the search delay first while searching. Stopping it (the tab's
    // load is restarted or the tab goes away) drops a wait and puts the state back as it was.
    Q_INVOKABLE void reload(bool debounced);
    Q_INVOKABLE void stopReload();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void reset();

signals:
    void searchTextChanged();
    void sortChanged();
    void ascendingChanged();
    void stateChanged();
    void foldersChanged();
    void isLoadingMoreChanged();
    void continuationChanged();
    void generationChanged();
    void taskKeyChanged();

private:
    void fetchFirstPage(int generation);
    // The page as the state of the model asks for it now: a search or a browse, in today's language.
    template <class Deliver>
    void fetchPage(std::optional<std::string> token, std::stop_token stop, Deliver deliver);
    int advanceGeneration();
    void setState(AlbumLoadState state);
    void setFolders(std::vector<AlbumFolder> folders);
    void setContinuation(std::optional<std::string> token);
    void setLoadingMore(bool loading);

    QPointer<AlbumsModel> albums_;
    QString searchText_;
    AlbumSort sort_ = AlbumSort::date;
    bool ascending_ = false;
    AlbumLoadState state_;
    std::vector<AlbumFolder> folders_;
    AlbumCardList* results_ = nullptr;
    bool isLoadingMore_ = false;
    std::optional<std::string> continuation_;
    int generation_ = 0;
    std::unique_ptr<ScheduledCall> delay_;
    std::shared_ptr<std::stop_source> reloadStop_;
};

} // namespace keystrel
