#pragma once

#include "app/albums/screen/AlbumsModel.h"
#include "app/store/model/StoreBlock.h"
#include "app/store/model/StorePage.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <vector>

namespace keystrel {

// Qt 6.4 describes no QAbstractItemModel to QML's tools, so that a model derived from it does not resolve;
// the blocks model's base is described here.
struct StoreItemModelBase {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};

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
    // storeSpotlight values; items: a rail's storeCard values; shelves: storeShelf values; folders: the
    // storeFolder values of a folder row. Every role has a value in every row, so that the delegates' typed
    // properties always take one.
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
    Q_INVOKABLE void showAll();

signals:
    void albumsChanged();
    void contentChanged();
    void countChanged();

private:
    struct Row {
        QString key;
        QString kind;
        QString blockId;
        QString title;
        bool hasSlides = false;
        QVariantList slides;
        QVariantList tiles;
        QVariantList items;
        QVariantList shelves;
        QVariantList folders;

        friend bool operator==(const Row&, const Row&) = default;
    };

    void rebuild();
    [[nodiscard]] std::vector<Row> rowsFor(const std::vector<StoreBlock>& blocks) const;

    QPointer<AlbumsModel> albums_;
    std::vector<StoreBlock> blocks_;
    std::vector<Row> rows_;
};

} // namespace keystrel
