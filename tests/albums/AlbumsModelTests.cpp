/*
 * Checks AlbumsModel from outside: loading the store, moving through pages, changing language, and
 * the records handed to the views. A store test queues answers on the scripted loader, calls the
 * model and runs settle(), which lets the held call run and delivers its result. An operation with
 * no queued answer fails offline, so the answers must be in place before the held work is
 * released. Navigation tests set the fixture's language and screen members, which the model reads
 * through callbacks.
 */
#include "AlbumsTestSupport.h"

namespace keystrel::testing {
namespace {

// Builds the sections in the given order, with items titled from the section name and an index:
// {"New", 2} holds "New 0" and "New 1". A count of 0 leaves a section without items, which the
// model is expected to drop.
Storefront storefront(std::vector<std::pair<std::string, size_t>> sections) {
    Storefront made;
    for (const auto& [name, count] : sections) {
        Storefront::Section section;
        section.name = name;
        for (size_t index = 0; index < count; ++index) {
            section.items.emplace_back(albumCard(name + " " + std::to_string(index)));
        }
        made.sections.push_back(section);
    }
    return made;
}

std::vector<std::string> sectionNames(const AlbumsModel& model) {
    std::vector<std::string> names;
    for (const auto& section : model.sections()) {
        names.push_back(section.name);
    }
    return names;
}

using Kind = AlbumLoadState::Kind;

TEST_F(AlbumsTest, TheStoreTaskKeyIsTheLanguageAndTheAvailability) {
    model().setAvailable(false);
    EXPECT_EQ(model().storeTaskKey(), (QStringList{"en", "false"}));
    model().setAvailable(true);
    EXPECT_EQ(model().storeTaskKey(), (QStringList{"en", "true"}));
}

TEST_F(AlbumsTest, TheStoreKeepsSectionsWithItemsInTheServicesOrder) {
    loader->storefronts.push_back(gives(storefront({{"New", 2}, {"Empty", 0}, {"Popular", 1}})));
    model().loadStore();
    EXPECT_EQ(model().storeState().kind, Kind::loading);
    settle();
    EXPECT_EQ(model().storeState().kind, Kind::loaded);
    EXPECT_EQ(sectionNames(model()), (std::vector<std::string>{"New", "Popular"}));
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"storefront en"}));

    // A storefront whose sections are empty still counts as loaded, and its result replaces the
    // earlier sections instead of leaving them in place.
    loader->storefronts.push_back(gives(storefront({{"Empty", 0}})));
    model().loadStore();
    settle();
    EXPECT_EQ(model().storeState().kind, Kind::loaded);
    EXPECT_TRUE(model().sections().empty());
}

TEST_F(AlbumsTest, AnUnusableServiceEmptiesTheStoreWithoutAsking) {
    loader->storefronts.push_back(gives(storefront({{"New", 1}})));
    model().loadStore();
    settle();
    model().setAvailable(false);
    model().loadStore();
    EXPECT_EQ(model().storeState().kind, Kind::idle);
    EXPECT_TRUE(model().sections().empty());

    makeModel(services(false));
    model().setAvailable(true);
    model().loadStore();
    EXPECT_EQ(model().storeState().kind, Kind::idle);
    // The loader is shared by both models, so the one call counted is the load at the top; neither
    // the unavailable model nor the one without a loader asked.
    EXPECT_EQ(loader->calls.size(), 1U);
}

TEST_F(AlbumsTest, AFailedStoreLoadKeepsTheSectionsAndSaysWhy) {
    loader->storefronts.push_back(gives(storefront({{"New", 1}})));
    loader->storefronts.push_back(fails<Storefront>(APIError::unauthorized()));
    model().loadStore();
    settle();
    model().loadStore();
    settle();
    EXPECT_EQ(model().storeState(), AlbumLoadState::failed("Your account is not connected to Keystrel yet."));
    EXPECT_EQ(sectionNames(model()), (std::vector<std::string>{"New"}));
    // The failed load is the one that queues an envelope; a successful load queues none.
    EXPECT_EQ(telemetry->queuedEnvelopes().size(), 1U);
}

TEST_F(AlbumsTest, ASupersededStoreLoadChangesNothing) {
    // Each call is answered at once; the answers wait in the event queue.
    work->holding = false;
    loader->storefronts.push_back(fails<Storefront>(APIError::server(500, "", {})));
    loader->storefronts.push_back(gives(storefront({{"New", 1}})));
    model().loadStore();
    // The second load starts before the first one's failure is delivered, so that late result must
    // be dropped: it may neither set a failed state nor reach telemetry.
    model().loadStore();
    QCoreApplication::processEvents();
    EXPECT_EQ(model().storeState().kind, Kind::loaded);
    EXPECT_EQ(sectionNames(model()), (std::vector<std::string>{"New"}));
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(AlbumsTest, AStoppedStoreLoadPutsTheStateBackAndTellsNothing) {
    loader->storefronts.push_back(gives(storefront({{"New", 1}})));
    model().loadStore();
    settle();
    model().loadStore();
    // No answer is queued for this second load, so without the stop it would fail offline.
    // Stopping returns the state to what it was before the load: loaded here, idle for the fresh
    // model below.
    model().stopStoreLoad();
    settle();
    EXPECT_EQ(model().storeState().kind, Kind::loaded);
    EXPECT_EQ(sectionNames(model()), (std::vector<std::string>{"New"}));
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());

    makeModel(services());
    // makeModel() leaves availability alone, unlike model(). Without this line loadStore() would
    // go idle without starting a load, and the check below would prove nothing.
    model().setAvailable(true);
    model().loadStore();
    model().stopStoreLoad();
    settle();
    EXPECT_EQ(model().storeState().kind, Kind::idle);
}

TEST_F(AlbumsTest, OpeningAnAlbumTwiceFromItsTilePushesTwoPages) {
    const Uuid album = Uuid::random();
    model().openAlbum(album);
    model().openAlbum(album);
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::album(album), AlbumRoute::album(album)}));
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"AlbumsStore_AlbumOpened", "AlbumsStore_AlbumOpened"}));
    const auto routes = valuesOf<AlbumRouteValue>(model().pathValues());
    // The two routes compare equal, so distinct keys are what tells the two pages apart.
    EXPECT_NE(routes[0].key(), routes[1].key());
    EXPECT_EQ(routes[0].kind(), "album");
    EXPECT_EQ(routes[0].albumID(), idText(album));
}

TEST(AlbumRecordsTest, ASectionReadsItsAlbumsAndFoldersApartInOrder) {
    AlbumFolder travel{Uuid::random(), "Travel", std::nullopt, 4, {"https://example.com/a.png"}};
    AlbumFolder words{Uuid::random(), "Words", "Short ones", 2, {}};
    Storefront::Section section;
    section.name = "Picks";
    section.layout = Storefront::Layout::folders;
    // Albums and folders alternate, so both lists must be picked out by type while keeping their
    // order: "One" and "Two", then "Travel" and "Words".
    section.items = {albumCard("One"), travel, albumCard("Two"), words};
    const AlbumSectionValue value(section);
    EXPECT_EQ(value.layout(), "folders");
    const auto albums = valuesOf<AlbumReferenceValue>(value.albums());
    ASSERT_EQ(albums.size(), 2U);
    EXPECT_EQ(albums[1].title(), "Two");
    const auto folders = valuesOf<AlbumFolderValue>(value.folders());
    ASSERT_EQ(folders.size(), 2U);
    EXPECT_EQ(folders[0].folder(), travel);
    EXPECT_FALSE(folders[0].hasDescription());
    EXPECT_EQ(folders[0].coverURLs(), QStringList{"https://example.com/a.png"});
    EXPECT_TRUE(folders[1].hasDescription());
}

TEST_F(AlbumsTest, AFolderOpenedFromTheViewsIsTheRouteItsPageReads) {
    const AlbumFolder travel{Uuid::random(), "Travel", "Trips", 3, {}};
    model().openFolder(AlbumFolderValue(travel));
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::folder(travel)}));
    const auto routes = valuesOf<AlbumRouteValue>(model().pathValues());
    ASSERT_EQ(routes.size(), 1U);
    EXPECT_EQ(routes[0].kind(), "folder");
    EXPECT_TRUE(routes[0].albumID().isEmpty());
    // The page is made from the folder carried by the route value. The caller owns it, hence the
    // delete at the end.
    AlbumFolderModel* page = model().makeFolderModel(routes[0].folder());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->folder(), travel);
    EXPECT_EQ(page->folderValue().name(), "Travel");
    delete page;
}

TEST_F(AlbumsTest, ShowingAnAlbumFromAnotherScreenGoesThroughThePendingRoute) {
    const Uuid album = Uuid::random();
    model().openFolder(AlbumFolder{Uuid::random(), "Travel", std::nullopt, 0, {}});
    // Set directly, not through setScreen, so `screens` records just the changes the model asks
    // for.
    screen = Screen::home;
    model().showAlbum(album);
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::album(album)}));
    EXPECT_EQ(model().pendingRoute(), AlbumRoute::album(album));
    EXPECT_EQ(screens, (std::vector<Screen>{Screen::albums}));

    model().updateShownLanguage("en");
    // Applying the route uses it up and leaves one page, not a second copy of the album on the
    // path.
    model().applyPendingRoute();
    EXPECT_FALSE(model().hasPendingRoute());
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::album(album)}));

    // The model has moved the fixture to the albums screen by now, so the album is shown directly
    // and nothing is left pending.
    model().showAlbum(album);
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::album(album)}));
    EXPECT_FALSE(model().hasPendingRoute());
    EXPECT_EQ(eventNames().size(), 2U);
}

TEST_F(AlbumsTest, APendingRouteComesBackAfterTheLanguageStepClearedThePath) {
    const Uuid album = Uuid::random();
    model().updateShownLanguage("en");
    screen = Screen::home;
    model().showAlbum(album);
    language = {"de", "Deutsch"};
    // The language step empties the path, so the pending route has to be applied after it; in the
    // other order the album page would be lost.
    model().updateShownLanguage("de");
    EXPECT_TRUE(model().path().empty());
    model().applyPendingRoute();
    EXPECT_EQ(model().path(), (AlbumPath{AlbumRoute::album(album)}));
}

TEST_F(AlbumsTest, OpeningAReviewKeepsThePagesUnderneath) {
    const Uuid album = Uuid::random();
    model().openFolder(AlbumFolder{Uuid::random(), "Travel", std::nullopt, 0, {}});
    model().openReview(album);
    ASSERT_EQ(model().path().size(), 2U);
    EXPECT_EQ(model().path()[1], AlbumRoute::album(album));
    EXPECT_TRUE(model().detailsModel(album)->wantsReviewForm());
    // Cleared so that the second openReview() has to raise it again. The album is already on top,
    // so no third page is pushed.
    model().detailsModel(album)->setWantsReviewForm(false);
    model().openReview(album);
    EXPECT_EQ(model().path().size(), 2U);
    EXPECT_TRUE(model().detailsModel(album)->wantsReviewForm());
    EXPECT_FALSE(model().hasPendingRoute());
    EXPECT_TRUE(eventNames().empty());
}

TEST_F(AlbumsTest, PageModelsAreKeptPerAlbumUntilTheLanguageChanges) {
    const Uuid album = Uuid::random();
    AlbumDetailsModel* first = model().detailsModel(album);
    EXPECT_EQ(model().detailsModel(album), first);
    model().updateShownLanguage("en");
    EXPECT_EQ(model().detailsModel(album), first);
    model().openAlbum(album);
    model().browse()->setSearchText("typing");
    language = {"de", "Deutsch"};
    model().updateShownLanguage("de");
    EXPECT_TRUE(model().path().empty());
    EXPECT_TRUE(model().details().empty());
    EXPECT_EQ(model().browse()->state().kind, Kind::idle);
    // Checked for null alone: a new model may get the address of the old one, so comparing with
    // `first` would prove nothing.
    EXPECT_NE(model().detailsModel(album), nullptr);
}

TEST_F(AlbumsTest, ShowingALanguageReadsTheKeptAlbumsOfThatLanguage) {
    keepAlbum(2);
    model().updateShownLanguage("en");
    EXPECT_EQ(model().kept().size(), 1U);
    model().openAlbum(Uuid::random());
    model().updateShownLanguage("en");
    EXPECT_EQ(model().path().size(), 1U);
    language = {"de", "Deutsch"};
    model().updateShownLanguage("de");
    EXPECT_TRUE(model().kept().empty());
}

TEST_F(AlbumsTest, ReloadingProgressRefreshesEveryCachedPage) {
    const Uuid album = keepAlbum(2);
    AlbumDetailsModel* page = model().detailsModel(album);
    ASSERT_TRUE(page->isKept());
    database->resetAlbumProgress(album);
    // Read after the reset: the page still holds the run it loaded earlier, and the ids differ
    // afterwards because reloadProgress() fetched the new one.
    const Uuid before = page->progress()->run->id;
    model().reloadProgress();
    EXPECT_NE(page->progress()->run->id, before);
}

TEST_F(AlbumsTest, AnInvalidTabNameChangesNothing) {
    model().setTabName("mine");
    EXPECT_EQ(model().tab(), AlbumsModel::Tab::mine);
    model().setTabName("elsewhere");
    EXPECT_EQ(model().tabName(), "mine");
}

} // namespace
} // namespace keystrel::testing
