/*
 * Checks where continuing an album leads: to a step, to the store or to the album's own page. The
 * tests keep albums in a real database, attempt some steps and pass the album chosen by
 * AlbumChoice to continueAlbumAction, which looks in the database again.
 */
#include "HomeDatabaseFixture.h"
#include "app/home/model/ContinueAlbum.h"
#include "app/home/model/HomeLocalLoad.h"

#include <gtest/gtest.h>

using namespace keystrel;
using Kind = ContinueAlbumAction::Kind;

class ContinueAlbum : public HomeDatabaseTest {
protected:
    // Reads the kept albums anew on each call, so attempts made just before are included.
    std::optional<KeptAlbum> ongoing() { return AlbumChoice::from(database->keptAlbums("en")).ongoing(); }
};

TEST_F(ContinueAlbum, OpensTheFirstOpenStepOfTheAlbumInProgress) {
    EXPECT_EQ(continueAlbumAction(std::nullopt, *database), ContinueAlbumAction{});
    const auto [album, steps] = keepAlbumOf(5);
    // With steps 0 to 2 of 5 attempted, the first open one is at index 3.
    for (std::size_t i = 0; i < 3; ++i) {
        attempt(steps[i].id);
    }
    EXPECT_EQ(continueAlbumAction(ongoing(), *database), (ContinueAlbumAction{Kind::openStep, steps[3].id}));
}

TEST_F(ContinueAlbum, ACompletedAlbumLeadsToTheStore) {
    const auto [album, steps] = keepAlbumOf(1);
    attempt(steps[0].id);
    EXPECT_EQ(ongoing()->status, AlbumRun::Status::completed);
    EXPECT_EQ(continueAlbumAction(ongoing(), *database), (ContinueAlbumAction{Kind::openStore, {}}));
}

TEST_F(ContinueAlbum, WithoutACurrentStepTheAlbumsPageOpens) {
    const Album empty = makeAlbum();
    database->keepAlbum(empty, {});
    // AlbumChoice passes over albums without an attempt, so this one is taken straight from the
    // list.
    const KeptAlbum withoutSteps = database->keptAlbums("en")[0];
    EXPECT_EQ(continueAlbumAction(withoutSteps, *database), (ContinueAlbumAction{Kind::showAlbum, empty.id}));

    advance(std::chrono::minutes{1});
    const auto [album, steps] = keepAlbumOf(2);
    attempt(steps[0].id);
    // Must be read before the table is dropped, because this query needs it too.
    const auto shown = ongoing();
    // Gone from the database, then unreadable: either way the album's page is what is left.
    KeptAlbum missing = *shown;
    missing.album.id = Uuid::random();
    EXPECT_EQ(continueAlbumAction(missing, *database),
              (ContinueAlbumAction{Kind::showAlbum, missing.album.id}));
    dropAlbumSteps();
    EXPECT_EQ(continueAlbumAction(shown, *database), (ContinueAlbumAction{Kind::showAlbum, album.id}));
}
