#pragma once

#include "api/albums/AlbumCatalog.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// A list of album cards for the album grid. A list that only grows by a further page inserts the new rows,
// so the cards already shown stay; any other change resets the list.
class AlbumCardList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("lists come from the album models")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        albumIDRole = Qt::UserRole + 1,
        titleRole,
        coverURLRole,
        pricingRole,
        kindRole,
        textsCountRole,
        averageRatingRole,
        reviewsCountRole,
    };

    explicit AlbumCardList(QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(albums_.size()); }
    [[nodiscard]] const std::vector<AlbumReference>& albums() const noexcept { return albums_; }
    // Tells whether the list changed.
    bool setAlbums(std::vector<AlbumReference> albums);

signals:
    void countChanged();

private:
    std::vector<AlbumReference> albums_;
};

} // namespace keystrel
