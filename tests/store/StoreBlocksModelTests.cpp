/*
 * Tests the list model behind the store screen on top of a real albums model with a scripted
 * loader. A test queues a storefront, loads it and lets pending work settle; the blocks model then
 * presents it as rows with roles. Opening a card goes the other way and changes the path of the
 * albums model.
 */
#include "StoreFixtures.h"
#include "albums/AlbumsTestSupport.h"
#include "app/store/screen/StoreBlocksModel.h"
#include "app/store/screen/StoreValues.h"

#include <QSignalSpy>

namespace keystrel::testing {
namespace {

class StoreBlocksTest : public AlbumsTest {
protected:
    // The answer is queued before the load that consumes it, and the blocks are attached last, so
    // they start from a storefront that is already there.
    void show(std::vector<Storefront::Section> sections) {
        loader->storefronts.push_back(gives(Storefront{std::move(sections)}));
        model().loadStore();
        settle();
        blocks.setAlbums(&model());
    }

    [[nodiscard]] QVariant role(int row, StoreBlocksModel::Role which) const {
        return blocks.data(blocks.index(row), which);
    }

    // A position past the end yields a default card instead of a crash, so a wrong position shows
    // up as a failed comparison.
    [[nodiscard]] StoreCardValue card(int row, int position) const {
        return role(row, StoreBlocksModel::ItemsRole).toList().value(position).value<StoreCardValue>();
    }

    StoreBlocksModel blocks;
};

TEST_F(StoreBlocksTest, KeptMarksFollowTheKeptAlbumsWithoutRebuildingTheBlocks) {
    const AlbumReference album = storeAlbum("Speed");
    show({{"Hot", Storefront::Layout::rail, {album, storeAlbum("Other")}}});
    EXPECT_EQ(card(0, 0).action(), "get");

    // The spies start after show(), so the reset and changes of the first build are not counted.
    QSignalSpy reset(&blocks, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&blocks, &QAbstractItemModel::dataChanged);
    keepAlbum(2, album.id);
    model().reloadKept();
    settle();
    EXPECT_EQ(card(0, 0).action(), "open");
    EXPECT_TRUE(card(0, 0).isKept());
    EXPECT_EQ(card(0, 1).action(), "get");
    // A reset would make views drop and rebuild their rows; a changed mark must arrive as a single
    // data change.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(StoreBlocksTest, RepeatedSectionNamesStillDrawEveryBlockAndShelfOnceInOrder) {
    // The rails have 2 and 3 items, so the item count tells which of the two equally named
    // sections a row holds.
    show({section("Hot", Storefront::Layout::rail, 2), section("Hot", Storefront::Layout::rail, 3),
          section("Shelf", Storefront::Layout::shelf, 1), section("Shelf", Storefront::Layout::shelf, 1)});
    // Four sections give three rows because the neighbouring shelves share a block.
    ASSERT_EQ(blocks.rowCount(), 3);
    EXPECT_EQ(role(0, StoreBlocksModel::KeyRole), "rail:Hot");
    EXPECT_EQ(role(1, StoreBlocksModel::KeyRole), "rail:Hot#2");
    // The block id keeps the plain name and may repeat; only the key gets the suffix.
    EXPECT_EQ(role(1, StoreBlocksModel::BlockIdRole), "rail:Hot");
    EXPECT_EQ(role(1, StoreBlocksModel::ItemsRole).toList().size(), 3);
    const QVariantList shelves = role(2, StoreBlocksModel::ShelvesRole).toList();
    ASSERT_EQ(shelves.size(), 2);
    EXPECT_EQ(shelves[0].value<StoreShelfValue>().key(), "Shelf");
    // Shelves within a block are told apart in the same way as the blocks.
    EXPECT_EQ(shelves[1].value<StoreShelfValue>().key(), "Shelf#2");
    EXPECT_EQ(role(2, StoreBlocksModel::BlockIdRole), "shelves:Shelf+Shelf");
}

TEST_F(StoreBlocksTest, OpensFoldersAsFolderPagesAndEveryOtherIdAsAnAlbum) {
    const AlbumFolder folder = storeFolder("Start");
    const AlbumFolder rowFolder = storeFolder("Collected");
    const AlbumReference album = storeAlbum("Speed");
    show({{"Featured", Storefront::Layout::spotlight, {folder, album}},
          {"Collections", Storefront::Layout::folders, {rowFolder}}});

    // A folder row's card opens by the id it carries.
    const QVariantList rowFolders = role(1, StoreBlocksModel::FoldersRole).toList();
    ASSERT_EQ(rowFolders.size(), 1);
    const auto card = rowFolders[0].value<StoreFolderValue>();
    EXPECT_EQ(card.name(), "Collected");
    blocks.open(card.id());
    ASSERT_EQ(model().path().size(), 1U);
    EXPECT_EQ(model().path()[0], AlbumRoute::folder(rowFolder));
    // Empties the path, so the next folder is again the first entry.
    model().goToRoot();

    blocks.open(idText(folder.id));
    ASSERT_EQ(model().path().size(), 1U);
    EXPECT_EQ(model().path()[0], AlbumRoute::folder(folder));

    blocks.open(idText(album.id));
    // An id that the storefront does not contain still opens, as an album page.
    const Uuid gone = Uuid::random();
    blocks.open(idText(gone));
    // The path was not reset since the folder, so it holds the folder, the known album and the
    // unknown one.
    ASSERT_EQ(model().path().size(), 3U);
    EXPECT_EQ(model().path()[1], AlbumRoute::album(album.id));
    EXPECT_EQ(model().path()[2], AlbumRoute::album(gone));
    // Two events for the two album pages; opening the folders recorded none.
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"AlbumsStore_AlbumOpened", "AlbumsStore_AlbumOpened"}));

    // Text that cannot be read as an id leaves the path alone.
    blocks.open("not an id");
    EXPECT_EQ(model().path().size(), 3U);
    blocks.showAll();
    EXPECT_EQ(model().tab(), AlbumsModel::Tab::all);
}

TEST_F(StoreBlocksTest, AReloadKeepsTheStorefrontAndOnlyTheFirstLoadShowsTheSkeleton) {
    blocks.setAlbums(&model());
    model().loadStore();
    // The load has begun but has no answer yet; the storefront queued below is only taken up in
    // settle().
    EXPECT_EQ(blocks.content(), "skeleton");
    loader->storefronts.push_back(gives(Storefront{{section("Hot", Storefront::Layout::rail, 1)}}));
    settle();
    EXPECT_EQ(blocks.content(), "storefront");
    loader->storefronts.push_back(fails<Storefront>(APIError::offline()));
    model().loadStore();
    // During a reload the earlier storefront stays visible, so the skeleton does not return.
    EXPECT_EQ(blocks.content(), "storefront");
    settle();
    // Once the reload has failed, the failure takes the storefront's place.
    EXPECT_EQ(blocks.content(), "failure");
    model().setAvailable(false);
    // Being unavailable outranks the failure, which has not been cleared.
    EXPECT_EQ(blocks.content(), "offline");
}

} // namespace
} // namespace keystrel::testing
