/*
 * Presents the store page to QML as a flat list with one row per block, built from the sections
 * and kept albums of an AlbumsModel. A change there runs rebuild(), which folds the sections into
 * blocks, lets rowsFor turn these into ready values, and compares the new keys with the old ones.
 * Equal keys lead to row updates, different ones to a model reset. content() is worked out afresh
 * from the albums model on each read. Opening a card or showing all albums is passed on to that
 * same model.
 */
#include "StoreBlocksModel.h"

#include "AlbumRecords.h"
#include "AlbumsModel.h"
#include "StoreValues.h"
#include "app/store/model/StoreItems.h"
#include "app/support/TextConversion.h"

#include <unordered_set>

namespace keystrel {
namespace {

// Has to follow the order of the Role enum, because roleNames() finds a name by its distance from
// KeyRole.
const char* const roleKeys[] = {"key",    "kind",  "blockId", "title",   "hasSlides",
                                "slides", "tiles", "items",   "shelves", "folders"};

QVariantList cards(const Storefront::Section& section, const std::unordered_set<Uuid>& kept) {
    QVariantList values;
    for (const StoreAlbumItem& item : albumItems(section, kept)) {
        values << QVariant::fromValue(StoreCardValue(item));
    }
    return values;
}

// A missing section gives an empty list, so the role has a value for a block with slides or tiles
// alone.
QVariantList spotlightEntries(const std::optional<Storefront::Section>& section) {
    QVariantList values;
    if (!section) {
        return values;
    }
    for (const StoreSpotlightItem& item : spotlightItems(*section)) {
        values << QVariant::fromValue(StoreSpotlightValue(item));
    }
    return values;
}

} // namespace

StoreBlocksModel::StoreBlocksModel(QObject* parent) : QAbstractListModel(parent) {}

void StoreBlocksModel::setAlbums(AlbumsModel* albums) {
    if (albums_ == albums) {
        return;
    }
    // The old model may live on, so its connections are cut; otherwise its changes would still
    // rebuild these rows.
    if (albums_) {
        disconnect(albums_, nullptr, this, nullptr);
    }
    albums_ = albums;
    if (albums_) {
        // Qt runs slots in the order they were connected, so on sectionsChanged the rows are
        // rebuilt before contentChanged tells the views to read `content` again.
        connect(albums_, &AlbumsModel::sectionsChanged, this, &StoreBlocksModel::rebuild);
        connect(albums_, &AlbumsModel::keptChanged, this, &StoreBlocksModel::rebuild);
        connect(albums_, &AlbumsModel::isAvailableChanged, this, &StoreBlocksModel::contentChanged);
        connect(albums_, &AlbumsModel::storeStateChanged, this, &StoreBlocksModel::contentChanged);
        // Needed besides the load state, because during a load content() depends on whether there
        // are any sections.
        connect(albums_, &AlbumsModel::sectionsChanged, this, &StoreBlocksModel::contentChanged);
    }
    rebuild();
    emit albumsChanged();
    emit contentChanged();
}

QString StoreBlocksModel::content() const {
    // Without an albums model the page looks as it does before its first load.
    if (!albums_) {
        return QStringLiteral("skeleton");
    }
    StoreLoad load = StoreLoad::idle;
    switch (albums_->storeState().kind) {
    case AlbumLoadState::Kind::idle:
        break;
    case AlbumLoadState::Kind::loading:
        load = StoreLoad::loading;
        break;
    case AlbumLoadState::Kind::loaded:
        load = StoreLoad::loaded;
        break;
    case AlbumLoadState::Kind::failed:
        load = StoreLoad::failed;
        break;
    }
    switch (storePageContent(albums_->isAvailable(), load, !albums_->sections().empty())) {
    case StorePageContent::offline:
        return QStringLiteral("offline");
    case StorePageContent::skeleton:
        return QStringLiteral("skeleton");
    case StorePageContent::failure:
        return QStringLiteral("failure");
    case StorePageContent::storefront:
        break;
    }
    return QStringLiteral("storefront");
}

// Builds complete rows without touching the model's own, so rebuild() can compare old and new.
// Fields that a kind of block does not use keep their empty defaults, which is how every role has
// a value in every row.
std::vector<StoreBlocksModel::Row> StoreBlocksModel::rowsFor(const std::vector<StoreBlock>& blocks) const {
    // Gathered once for all blocks, so marking a card is a set lookup and not a walk through the
    // kept albums.
    std::unordered_set<Uuid> kept;
    if (albums_) {
        for (const KeptAlbum& album : albums_->kept()) {
            kept.insert(album.album.id);
        }
    }
    std::vector<std::string> ids;
    ids.reserve(blocks.size());
    for (const StoreBlock& block : blocks) {
        ids.push_back(block.id());
    }
    // Has as many entries as `ids` and `blocks`, in the same order, so one index serves all three
    // below.
    const std::vector<std::string> keys = occurrenceKeys(ids);
    std::vector<Row> rows;
    rows.reserve(blocks.size());
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        Row row;
        row.key = qText(keys[index]);
        row.blockId = qText(ids[index]);
        if (const auto* spotlight = std::get_if<StoreBlock::Spotlight>(&blocks[index].payload)) {
            row.kind = QStringLiteral("spotlight");
            row.hasSlides = spotlight->slides.has_value();
            row.slides = spotlightEntries(spotlight->slides);
            row.tiles = spotlightEntries(spotlight->tiles);
        } else if (const auto* rail = std::get_if<StoreBlock::Rail>(&blocks[index].payload)) {
            row.kind = QStringLiteral("rail");
            row.title = qText(rail->section.name);
            row.items = cards(rail->section, kept);
        } else if (const auto* shelves = std::get_if<StoreBlock::Shelves>(&blocks[index].payload)) {
            row.kind = QStringLiteral("shelves");
            std::vector<std::string> names;
            for (const Storefront::Section& section : shelves->sections) {
                names.push_back(section.name);
            }
            // Shelf keys are distinct within their own row only. Two shelves named "New" get the
            // keys "New" and "New#2", while both keep "New" as their title.
            const std::vector<std::string> shelfKeys = occurrenceKeys(names);
            for (std::size_t shelf = 0; shelf < shelves->sections.size(); ++shelf) {
                row.shelves << QVariant::fromValue(StoreShelfValue(
                    qText(shelfKeys[shelf]), qText(names[shelf]), cards(shelves->sections[shelf], kept)));
            }
        } else {
            // The last kind left, so std::get cannot miss here; a kind added to the variant needs
            // its own branch before this one, or std::get would throw.
            const auto& folderRow = std::get<StoreBlock::Folders>(blocks[index].payload);
            row.kind = QStringLiteral("folders");
            row.title = qText(folderRow.section.name);
            for (const AlbumFolder& folder : folders(folderRow.section)) {
                row.folders << QVariant::fromValue(StoreFolderValue(folder));
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Chooses between a reset and updates in place. Keys come from section names alone, so a change of
// the kept albums cannot alter them and takes the update path.
void StoreBlocksModel::rebuild() {
    std::vector<StoreBlock> blocks =
        albums_ ? StoreBlock::blocks(albums_->sections()) : std::vector<StoreBlock>{};
    std::vector<Row> rows = rowsFor(blocks);
    // With both ends given, lists of different length compare as unequal. A moved, added or
    // removed key therefore leads to a reset, and after a match the index below fits both lists.
    const bool sameKeys = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                     [](const Row& one, const Row& other) { return one.key == other.key; });
    // Replaced before any signal goes out, so a handler that calls blocks() gets the new ones.
    // `rows` holds its own values and does not depend on this move.
    blocks_ = std::move(blocks);
    if (!sameKeys) {
        // count() reads `rows_`, so the old number has to be taken before the rows are replaced.
        const int before = count();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (before != count()) {
            emit countChanged();
        }
        return;
    }
    // The same blocks with new content keep their views and only take the new values.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rows that compare equal send nothing, so their delegates are left alone.
        if (rows[index] != rows_[index]) {
            rows_[index] = std::move(rows[index]);
            const QModelIndex changed = this->index(static_cast<int>(index));
            // Naming no roles tells the views that any of the row's roles may have changed.
            emit dataChanged(changed, changed);
        }
    }
}

int StoreBlocksModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant StoreBlocksModel::data(const QModelIndex& index, int role) const {
    // isValid() already rules out negative rows, which makes the cast to an unsigned index below
    // sound.
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case KeyRole:
        return row.key;
    case KindRole:
        return row.kind;
    case BlockIdRole:
        return row.blockId;
    case TitleRole:
        return row.title;
    case HasSlidesRole:
        return row.hasSlides;
    case SlidesRole:
        return row.slides;
    case TilesRole:
        return row.tiles;
    case ItemsRole:
        return row.items;
    case ShelvesRole:
        return row.shelves;
    case FoldersRole:
        return row.folders;
    default:
        return {};
    }
}

QHash<int, QByteArray> StoreBlocksModel::roleNames() const {
    QHash<int, QByteArray> names;
    // KeyRole maps to entry 0 and FoldersRole to entry 9, so a role added to the enum needs its
    // name in `roleKeys` at the same place.
    for (int role = KeyRole; role <= FoldersRole; ++role) {
        names.insert(role, roleKeys[role - KeyRole]);
    }
    return names;
}

// An id that does not parse, or a missing albums model, makes this do nothing.
void StoreBlocksModel::open(const QString& id) {
    const std::optional<Uuid> parsed = idFrom(id);
    if (!albums_ || !parsed) {
        return;
    }
    if (std::optional<AlbumFolder> folder = folderWithId(albums_->sections(), *parsed)) {
        // The path is copied, extended and set as a whole, so the folder opens on top of whatever
        // is already open. The route takes over the folder copy that folderWithId returned.
        AlbumPath path = albums_->path();
        path.push_back(AlbumRoute::folder(std::move(*folder)));
        albums_->setPath(std::move(path));
        return;
    }
    // Reached for albums and also for a folder id that the current sections do not hold.
    albums_->openAlbum(*parsed);
}

void StoreBlocksModel::showAll() {
    if (albums_) {
        albums_->setTab(AlbumsModel::Tab::all);
    }
}

} // namespace keystrel
