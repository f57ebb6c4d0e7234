/*
 * Presents a vector of albums to QML as a flat list model. data turns one album's fields into role
 * values under the names from roleNames, and setAlbums is the single place where the vector
 * changes, choosing between row insertion and a full reset.
 */
#include "AlbumCardList.h"

#include "AlbumRecords.h"

#include <algorithm>

namespace keystrel {

AlbumCardList::AlbumCardList(QObject* parent) : QAbstractListModel(parent) {}

int AlbumCardList::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : count();
}

QVariant AlbumCardList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) {
        return {};
    }
    const AlbumReference& album = albums_[static_cast<size_t>(index.row())];
    switch (role) {
    case albumIDRole:
        return idText(album.id);
    case titleRole:
        return QString::fromStdString(album.title);
    case coverURLRole:
        // An album without a cover gives an empty string, not an invalid value.
        return album.coverImageURL ? QString::fromStdString(*album.coverImageURL) : QString();
    case pricingRole:
        return pricingName(album.pricing);
    case kindRole:
        return kindName(album.kind);
    case textsCountRole:
        return QVariant::fromValue<qint64>(album.textsCount);
    case averageRatingRole:
        return album.averageRating;
    case reviewsCountRole:
        return QVariant::fromValue<qint64>(album.reviewsCount);
    default:
        return {};
    }
}

QHash<int, QByteArray> AlbumCardList::roleNames() const {
    return {{albumIDRole, "albumID"},
            {titleRole, "title"},
            {coverURLRole, "coverURL"},
            {pricingRole, "pricing"},
            {kindRole, "kind"},
            {textsCountRole, "textsCount"},
            {averageRatingRole, "averageRating"},
            {reviewsCountRole, "reviewsCount"}};
}

bool AlbumCardList::setAlbums(std::vector<AlbumReference> albums) {
    if (albums == albums_) {
        return false;
    }
    // Growth means the old list is an unchanged prefix of the new one: going from 30 to 60 albums
    // inserts rows 30 to 59. The size test comes first because std::equal reads as many new
    // elements as there are old ones.
    const bool grows =
        albums.size() > albums_.size() && std::equal(albums_.begin(), albums_.end(), albums.begin());
    if (grows) {
        // Qt requires the begin call before the data changes, and count() must still give the old
        // size here.
        beginInsertRows({}, count(), static_cast<int>(albums.size()) - 1);
        albums_ = std::move(albums);
        endInsertRows();
    } else {
        beginResetModel();
        albums_ = std::move(albums);
        endResetModel();
    }
    emit countChanged();
    return true;
}

} // namespace keystrel
