#pragma once

#include "app/albums/screen/AlbumsModel.h"
#include "app/store/model/StoreBlock.h"
#include "app/store/model/StorePage.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// The store page's blocks as the views draw them, one row per block in drawing order. Rebuilt when the
// storefront changes; when only the kept albums change, the rows keep their places and their cards get the
// new "Open" marks. Its actions open what a card shows and switch to All Albums.
class StoreBlocksModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::AlbumsModel* albums READ albums WRITE setAlbums NOTIFY albumsChanged)
    // "offline", "skeleton", "storefront" or "failure".
    Q_PROPERTY(QString content READ content NOTIFY contentChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // key: the block's id, told apart from an equal one before it; kind: "spotlight", "rail", "shelves" or
    // "folders"; blockId; title: the rail's or folder row's section name; hasSlides; slides and tiles:
    // spotlight entries { id, title, description, coverURL, isFolder }; items: a rail's cards; shelves:
    // { key, title, items } per shelf; folders: the folder maps of a folder row. A card is { id, title,
    // category, coverURL, isFolder, isKept, action ("view", "open", "get"), ratingText, downloadsText,
    // folderAlbums, full and compact: { rating, separator, downloadText, downloadGroup } }.
    enum Role {
        KeyRole = Qt::UserRole + 1,
        KindRole,
        BlockIdRole,
        TitleRole,
        HasSlidesRole,
        SlidesRole,
        TilesRole,
        ItemsRole,
        ShelvesRole,
        FoldersRole,
    };
    Q_ENUM(Role)

    explicit StoreBlocksModel(QObject* parent = nullptr);

    [[nodiscard]] AlbumsModel* albums() const { return albums_; }
    void setAlbums(AlbumsModel* albums);
    [[nodiscard]] QString content() const;
    [[nodiscard]] int count() const { return static_cast<int>(rows_.size()); }
    [[nodiscard]] const std::vector<StoreBlock>& blocks() const noexcept { return blocks_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // A folder of the storefront with this id opens its page; any other id opens as an album.
    Q_INVOKABLE void open(const QString& id);
    Q_INVOKABLE void openFolder(const QVariantMap& folder);
    Q_INVOKABLE void showAll();

signals:
    void albumsChanged();
    void contentChanged();
    void countChanged();

private:
    struct Row {
        QString key;
        QVariantMap values;
    };

    void rebuild();
    [[nodiscard]] std::vector<Row> rowsFor(const std::vector<StoreBlock>& blocks) const;

    QPointer<AlbumsModel> albums_;
    std::vector<StoreBlock> blocks_;
    std::vector<Row> rows_;
};

} // namespace keystrel
