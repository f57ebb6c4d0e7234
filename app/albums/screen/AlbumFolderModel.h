#pragma once

#include "AlbumCardList.h"
#include "AlbumLoadState.h"
#include "AlbumRecords.h"
#include "api/albums/AlbumsLoading.h"
#include "app/support/BackgroundWork.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <stop_token>

namespace keystrel {

// The albums of one store folder page in one practice language; lives as long as its page. Main thread
// only.
class AlbumFolderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the albums model makes folder models")

    Q_PROPERTY(keystrel::AlbumFolderValue folder READ folderValue CONSTANT)
    Q_PROPERTY(QString state READ stateName NOTIFY stateChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    Q_PROPERTY(keystrel::AlbumCardList* albums READ albumList CONSTANT)

public:
    AlbumFolderModel(AlbumFolder folder, std::string languageCode, std::shared_ptr<AlbumsLoading> loader,
                     BackgroundWork work, QObject* parent = nullptr);
    ~AlbumFolderModel() override;

    [[nodiscard]] const AlbumFolder& folder() const noexcept { return folder_; }
    [[nodiscard]] AlbumFolderValue folderValue() const { return AlbumFolderValue(folder_); }
    [[nodiscard]] const std::string& languageCode() const noexcept { return languageCode_; }
    [[nodiscard]] const AlbumLoadState& state() const noexcept { return state_; }
    [[nodiscard]] QString stateName() const { return state_.name(); }
    [[nodiscard]] QString failure() const { return state_.failure; }
    [[nodiscard]] AlbumCardList* albumList() const noexcept { return albums_; }

    // Without a loader nothing happens. Two loads at once each apply their own answer; the last one
    // decides. Stopping a load puts the state back as it was.
    Q_INVOKABLE void load();
    Q_INVOKABLE void stopLoad();

signals:
    void stateChanged();

private:
    void setState(AlbumLoadState state);

    AlbumFolder folder_;
    std::string languageCode_;
    std::shared_ptr<AlbumsLoading> loader_;
    BackgroundWork work_;
    AlbumLoadState state_;
    AlbumCardList* albums_ = nullptr;
    std::shared_ptr<std::stop_source> loadStop_;
};

} // namespace keystrel
