#include "StoreBlocksModel.h"

#include "AlbumRecords.h"
#include "AlbumTexts.h"
#include "AlbumsModel.h"
#include "app/store/model/AlbumStats.h"
#include "app/store/model/StoreItems.h"
#include "app/support/TextConversion.h"

#include <unordered_set>

namespace keystrel {
namespace {

const char* const roleKeys[] = {"key",    "kind",  "blockId", "title",   "hasSlides",
                                "slides", "tiles", "items",   "shelves", "folders"};

QString actionName(StoreAction action) {
    switch (action) {
    case StoreAction::view:
        return QStringLiteral("view");
    case StoreAction::open:
        return QStringLiteral("open");
    case StoreAction::get:
        break;
    }
    return QStringLiteral("get");
}

QVariantMap statsMap(const AlbumStatsLine& line) {
    return {
        {QStringLiteral("rating"), line.rating},
        {QStringLiteral("separator"), line.separator},
        {QStringLiteral("downloadText"), line.downloadText},
        {QStringLiteral("downloadGroup"), line.downloadGroup},
    };
}

QVariantMap cardMap(const StoreAlbumItem& item) {
    return {
        {QStringLiteral("id"), idText(item.id)},
        {QStringLiteral("title"), qText(item.title)},
        {QStringLiteral("category"), qText(item.category)},
        {QStringLiteral("coverURL"), qText(item.coverURL.value_or(""))},
        {QStringLiteral("isFolder"), item.isFolder()},
        {QStringLiteral("isKept"), item.isKept},
        {QStringLiteral("action"), actionName(actionOf(item))},
        {QStringLiteral("ratingText"), AlbumTexts::ratingText(item.rating)},
        {QStringLiteral("downloadsText"), qText(compactCount(item.downloads, AlbumTexts::localeName()))},
        {QStringLiteral("folderAlbums"), QVariant::fromValue<qint64>(item.folderAlbums.value_or(0))},
        {QStringLiteral("full"), statsMap(statsLine(item, false))},
        {QStringLiteral("compact"), statsMap(statsLine(item, true))},
    };
}

QVariantList cardMaps(const Storefront::Section& section, const std::unordered_set<Uuid>& kept) {
    QVariantList maps;
    for (const StoreAlbumItem& item : albumItems(section, kept)) {
        maps << cardMap(item);
    }
    return maps;
}

QVariantList spotlightMaps(const std::optional<Storefront::Section>& section) {
    QVariantList maps;
    if (!section) {
        return maps;
    }
    for (const StoreSpotlightItem& item : spotlightItems(*section)) {
        maps << QVariantMap{
            {QStringLiteral("id"), idText(item.id)},
            {QStringLiteral("title"), qText(item.title)},
            {QStringLiteral("description"), qText(item.description)},
            {QStringLiteral("coverURL"), qText(item.coverURL.value_or(""))},
            {QStringLiteral("isFolder"), item.isFolder},
        };
    }
    return maps;
}

} // namespace

StoreBlocksModel::StoreBlocksModel(QObject* parent) : QAbstractListModel(parent) {}

void StoreBlocksModel::setAlbums(AlbumsModel* albums) {
    if (albums_ == albums) {
        return;
    }
    if (albums_) {
        disconnect(albums_, nullptr, this, nullptr);
    }
    albums_ = albums;
    if (albums_) {
        connect(albums_, &AlbumsModel::sectionsChanged, this, &StoreBlocksModel::rebuild);
        connect(albums_, &AlbumsModel::keptChanged, this, &StoreBlocksModel::rebuild);
        connect(albums_, &AlbumsModel::isAvailableChanged, this, &StoreBlocksModel::contentChanged);
        connect(albums_, &AlbumsModel::storeStateChanged, this, &StoreBlocksModel::contentChanged);
        connect(albums_, &AlbumsModel::sectionsChanged, this, &StoreBlocksModel::contentChanged);
    }
    rebuild();
    emit albumsChanged();
    emit contentChanged();
}

QString StoreBlocksModel::content() const {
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

std::vector<StoreBlocksModel::Row> StoreBlocksModel::rowsFor(const std::vector<StoreBlock>& blocks) const {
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
    const std::vector<std::string> keys = occurrenceKeys(ids);
    std::vector<Row> rows;
    rows.reserve(blocks.size());
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        // Every role has a value in every row, so the delegates' typed properties always take one.
        QVariantMap values{
            {QStringLiteral("blockId"), qText(ids[index])}, {QStringLiteral("title"), QString()},
            {QStringLiteral("hasSlides"), false},           {QStringLiteral("slides"), QVariantList()},
            {QStringLiteral("tiles"), QVariantList()},      {QStringLiteral("items"), QVariantList()},
            {QStringLiteral("shelves"), QVariantList()},    {QStringLiteral("folders"), QVariantList()},
        };
        if (const auto* spotlight = std::get_if<StoreBlock::Spotlight>(&blocks[index].payload)) {
            values[QStringLiteral("kind")] = QStringLiteral("spotlight");
            values[QStringLiteral("hasSlides")] = spotlight->slides.has_value();
            values[QStringLiteral("slides")] = spotlightMaps(spotlight->slides);
            values[QStringLiteral("tiles")] = spotlightMaps(spotlight->tiles);
        } else if (const auto* rail = std::get_if<StoreBlock::Rail>(&blocks[index].payload)) {
            values[QStringLiteral("kind")] = QStringLiteral("rail");
            values[QStringLiteral("title")] = qText(rail->section.name);
            values[QStringLiteral("items")] = cardMaps(rail->section, kept);
        } else if (const auto* shelves = std::get_if<StoreBlock::Shelves>(&blocks[index].payload)) {
            values[QStringLiteral("kind")] = QStringLiteral("shelves");
            std::vector<std::string> names;
            for (const Storefront::Section& section : shelves->sections) {
                names.push_back(section.name);
            }
            const std::vector<std::string> shelfKeys = occurrenceKeys(names);
            QVariantList shelfMaps;
            for (std::size_t shelf = 0; shelf < shelves->sections.size(); ++shelf) {
                shelfMaps << QVariantMap{
                    {QStringLiteral("key"), qText(shelfKeys[shelf])},
                    {QStringLiteral("title"), qText(names[shelf])},
                    {QStringLiteral("items"), cardMaps(shelves->sections[shelf], kept)},
                };
            }
            values[QStringLiteral("shelves")] = shelfMaps;
        } else {
            const auto& row = std::get<StoreBlock::Folders>(blocks[index].payload);
            values[QStringLiteral("kind")] = QStringLiteral("folders");
            values[QStringLiteral("title")] = qText(row.section.name);
            QVariantList maps;
            for (const AlbumFolder& folder : folders(row.section)) {
                maps << folderMap(folder);
            }
            values[QStringLiteral("folders")] = maps;
        }
        rows.push_back({qText(keys[index]), std::move(values)});
    }
    return rows;
}

void StoreBlocksModel::rebuild() {
    std::vector<StoreBlock> blocks =
        albums_ ? StoreBlock::blocks(albums_->sections()) : std::vector<StoreBlock>{};
    std::vector<Row> rows = rowsFor(blocks);
    const bool sameKeys = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                     [](const Row& one, const Row& other) { return one.key == other.key; });
    blocks_ = std::move(blocks);
    if (!sameKeys) {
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
        if (rows[index].values != rows_[index].values) {
            rows_[index] = std::move(rows[index]);
            const QModelIndex changed = this->index(static_cast<int>(index));
            emit dataChanged(changed, changed);
        }
    }
}

int StoreBlocksModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant StoreBlocksModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count() || role < KeyRole || role > FoldersRole) {
        return {};
    }
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    if (role == KeyRole) {
        return row.key;
    }
    return row.values.value(QString::fromLatin1(roleKeys[role - KeyRole]));
}

QHash<int, QByteArray> StoreBlocksModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int role = KeyRole; role <= FoldersRole; ++role) {
        names.insert(role, roleKeys[role - KeyRole]);
    }
    return names;
}

void StoreBlocksModel::open(const QString& id) {
    const std::optional<Uuid> parsed = idFrom(id);
    if (!albums_ || !parsed) {
        return;
    }
    if (std::optional<AlbumFolder> folder = folderWithId(albums_->sections(), *parsed)) {
        AlbumPath path = albums_->path();
        path.push_back(AlbumRoute::folder(std::move(*folder)));
        albums_->setPath(std::move(path));
        return;
    }
    albums_->openAlbum(*parsed);
}

void StoreBlocksModel::openFolder(const QVariantMap& folder) {
    if (albums_) {
        albums_->openFolder(folder);
    }
}

void StoreBlocksModel::showAll() {
    if (albums_) {
        albums_->setTab(AlbumsModel::Tab::all);
    }
}

} // namespace keystrel
