/*
 * Loads the albums of one folder through a fake loader and checks the state and list that remain
 * after a success, a failure or a stop. The model starts idle, a finished load ends in loaded or
 * failed, and a stopped one returns to the state before it.
 */
#include "AlbumsTestSupport.h"

namespace keystrel::testing {
namespace {

using Kind = AlbumLoadState::Kind;

class AlbumFolderTest : public AlbumsTest {
protected:
    std::unique_ptr<AlbumFolderModel> folderModel(std::shared_ptr<AlbumsLoading> with) {
        AlbumFolder folder;
        folder.id = folderID;
        folder.name = "Travel";
        return std::make_unique<AlbumFolderModel>(folder, "en", std::move(with), BackgroundWork(work));
    }

    static AlbumFolderContents contents(std::vector<AlbumReference> albums) {
        return {AlbumFolder{}, std::move(albums)};
    }

    Uuid folderID = Uuid::random();
};

TEST_F(AlbumFolderTest, WithoutALoaderTheFolderStaysIdle) {
    const auto folder = folderModel(nullptr);
    // A null loader is allowed; load() then leaves the idle state alone, however often it is
    // called.
    folder->load();
    folder->load();
    EXPECT_EQ(folder->state().kind, Kind::idle);
    EXPECT_EQ(folder->albumList()->count(), 0);
}

TEST_F(AlbumFolderTest, AFailureKeepsTheAlbumsOfTheLastLoad) {
    const auto folder = folderModel(loader);
    loader->folders.push_back(gives(contents({albumCard("A"), albumCard("B")})));
    // The failed reload changes the state but leaves both albums listed, and being offline is not
    // reported to telemetry.
    loader->folders.push_back(fails<AlbumFolderContents>(APIError::offline()));
    folder->load();
    settle();
    EXPECT_EQ(folder->state().kind, Kind::loaded);
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"folder " + folderID.text() + " en"}));
    folder->load();
    settle();
    EXPECT_EQ(folder->state(),
              AlbumLoadState::failed(
                  "Unable to connect to the server. Please check your internet connection and try again."));
    EXPECT_EQ(folder->albumList()->count(), 2);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(AlbumFolderTest, AnEmptyFolderLoadsAndAStoppedLoadPutsTheStateBack) {
    const auto folder = folderModel(loader);
    // One answer is queued for two loads: the stopped one must not use it up, or the next would
    // find the queue empty.
    loader->folders.push_back(gives(contents({})));
    folder->load();
    folder->stopLoad();
    settle();
    EXPECT_EQ(folder->state().kind, Kind::idle);
    folder->load();
    settle();
    EXPECT_EQ(folder->state().kind, Kind::loaded);
    EXPECT_EQ(folder->albumList()->count(), 0);
}

} // namespace
} // namespace keystrel::testing
