/*
 * Checks an album's page model: what it shows, how an album is acquired, downloaded and stored,
 * and how its steps and reviews behave. Answers are queued on the fake loader by kind of request,
 * and settle() lets pending work finish; expectations before it see the state in between. Data
 * comes from two sides, the service's preview and the album kept in the database, and several
 * tests set up one side alone to show which decides. Rows changed directly in the database reach
 * the page through reloadLocal().
 */
#include "AlbumsTestSupport.h"

#include <limits>

namespace keystrel::testing {
namespace {

using Kind = AlbumLoadState::Kind;

// The defaults describe a paid album that is not owned and has no texts. Sequences are copied as
// given, so a test can pass gaps and repeats.
AlbumPreview albumPreview(const Uuid& id, bool owned = false, AlbumPricing pricing = AlbumPricing::paid,
                          std::vector<int64_t> sequences = {}) {
    AlbumPreview preview;
    preview.metadata.id = id;
    preview.metadata.title = "Home Row";
    preview.metadata.pricing = pricing;
    preview.isOwned = owned;
    for (const int64_t sequence : sequences) {
        preview.texts.push_back({Uuid::random(), "Text " + std::to_string(sequence), sequence, {}});
    }
    return preview;
}

AlbumReviewPage reviewPage(std::vector<AlbumReview> reviews, std::optional<AlbumReview> own = std::nullopt,
                           std::optional<std::string> token = std::nullopt) {
    AlbumReviewPage page;
    page.reviews = std::move(reviews);
    page.userReview = std::move(own);
    page.continuationToken = std::move(token);
    // Read as counts for one to five stars, the figures agree with each other: 0+0+1+3+6 is 10,
    // and (3+12+30)/10 is 4.5, which float and double both hold exactly.
    page.stats = AlbumReviewStats{4.5F, 10, {0, 0, 1, 3, 6}};
    return page;
}

class AlbumDetailsTest : public AlbumsTest {
protected:
    // Looks the page up by the current albumID at each call. A test that assigns albumID talks to
    // another album's page from then on, while repeated calls with the same id must find the same
    // state.
    AlbumDetailsModel& page() { return *model().detailsModel(albumID); }

    Uuid albumID = Uuid::random();
};

// A kept album or a known preview is enough for loaded, even without a loader or a connection.
// With neither, an unreachable service gives failed, but a missing loader leaves the page idle.
TEST_F(AlbumDetailsTest, TheLoadStateFollowsWhatIsKeptKnownAndReachable) {
    const struct {
        const char* what;
        bool kept;
        bool previewFirst;
        bool withLoader;
        bool available;
        Kind state;
        size_t calls;
    } cases[] = {
        {"kept, no loader", true, false, false, true, Kind::loaded, 0},
        {"kept, unavailable", true, false, true, false, Kind::loaded, 0},
        {"not kept, preview known", false, true, true, false, Kind::loaded, 0},
        {"not kept, unavailable", false, false, true, false, Kind::failed, 0},
        {"not kept, no loader, available", false, false, false, true, Kind::idle, 0},
    };
    for (const auto& example : cases) {
        albumID = Uuid::random();
        if (example.kept) {
            keepAlbum(2, albumID);
        }
        makeModel(services(example.withLoader));
        // Availability is switched on first so that the preview can be fetched. Clearing the calls
        // afterwards leaves just those of the final load to count.
        model().setAvailable(true);
        if (example.previewFirst) {
            loader->previews.push_back(gives(albumPreview(albumID)));
            page().load();
            settle();
        }
        loader->calls.clear();
        model().setAvailable(example.available);
        page().load();
        settle();
        EXPECT_EQ(page().state().kind, example.state) << example.what;
        EXPECT_EQ(loader->calls.size(), example.calls) << example.what;
    }
    EXPECT_EQ(page().state().kind, Kind::idle);
}

TEST_F(AlbumDetailsTest, APreviewFailureFailsOnlyAnAlbumThatIsNotKept) {
    loader->previews.push_back(fails<AlbumPreview>(APIError::offline()));
    // Reviews have a state of their own: they load although the preview failed. Without a preview
    // the action falls back to getIt.
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    EXPECT_EQ(page().state().kind, Kind::loading);
    settle();
    EXPECT_EQ(page().state().kind, Kind::failed);
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::getIt);
    EXPECT_EQ(page().reviewsState().kind, Kind::loaded);

    albumID = keepAlbum(2);
    loader->previews.push_back(fails<AlbumPreview>(APIError::server(500, "", {})));
    page().load();
    // A kept album shows no loading state while the preview is asked for. The page stays idle
    // until the answer, and even a failed one ends in loaded, because the stored album can be
    // shown.
    EXPECT_EQ(page().state().kind, Kind::idle);
    settle();
    EXPECT_EQ(page().state().kind, Kind::loaded);
}

TEST_F(AlbumDetailsTest, StoppingTheLoadPutsTheStatesBackAndLogsNothing) {
    page().load();
    EXPECT_EQ(page().state().kind, Kind::loading);
    page().stopLoad();
    settle();
    EXPECT_EQ(page().state().kind, Kind::idle);
    EXPECT_FALSE(page().hasPreview());

    loader->previews.push_back(gives(albumPreview(albumID)));
    page().load();
    // Letting work through here delivers the preview before the stop. What gets stopped is the
    // review request, so the page stays loaded while the review state returns to idle.
    work->release();
    page().stopLoad();
    settle();
    EXPECT_EQ(page().state().kind, Kind::loaded);
    EXPECT_EQ(page().reviewsState().kind, Kind::idle);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(AlbumDetailsTest, AShownAgainPageAsksNothingMore) {
    loader->previews.push_back(gives(albumPreview(albumID)));
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    settle();
    loader->calls.clear();
    page().load();
    settle();
    EXPECT_TRUE(loader->calls.empty());
    EXPECT_EQ(page().state().kind, Kind::loaded);
}

TEST_F(AlbumDetailsTest, GettingAnAlbumAcquiresDownloadsKeepsAndPullsIt) {
    loader->previews.push_back(gives(albumPreview(albumID, false, AlbumPricing::free)));
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    settle();
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::download);
    loader->calls.clear();
    loader->acquisitions.push_back(succeeds());
    loader->downloads.push_back(gives(albumDownload(albumID, 3)));
    page().performPrimaryAction();
    EXPECT_TRUE(page().isDownloading());
    // A second press during the download is ignored; otherwise the call list would hold more than
    // one acquire and one download.
    page().performPrimaryAction();
    settle();
    EXPECT_EQ(loader->calls,
              (std::vector<std::string>{"acquire " + albumID.text(), "download " + albumID.text()}));
    EXPECT_FALSE(page().isDownloading());
    EXPECT_TRUE(page().isKept());
    EXPECT_EQ(page().stepCount(), 3);
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::start);
    // The scripted preview said not owned. The page marks it owned after acquiring, without asking
    // for the preview again.
    EXPECT_TRUE(page().preview()->isOwned);
    EXPECT_EQ(pulled, (std::vector<Uuid>{albumID}));
    EXPECT_EQ(model().kept().size(), 1U);

    page().performPrimaryAction();
    ASSERT_EQ(openedSteps.size(), 1U);
    EXPECT_EQ(openedSteps[0], page().progress()->steps[0].step.id);
    EXPECT_EQ(screens.back(), Screen::practice);
}

// Ownership decides here, not price: the preview keeps the default paid pricing, yet no acquire
// call is made and no answer is queued for one.
TEST_F(AlbumDetailsTest, AnOwnedAlbumIsDownloadedWithoutAcquiring) {
    loader->previews.push_back(gives(albumPreview(albumID, true)));
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    settle();
    loader->calls.clear();
    loader->downloads.push_back(gives(albumDownload(albumID, 1)));
    page().performPrimaryAction();
    settle();
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"download " + albumID.text()}));
}

TEST_F(AlbumDetailsTest, ARefusedOrFailedDownloadKeepsNothing) {
    AlbumDownload otherAlbum = albumDownload(Uuid::random(), 2);
    AlbumDownload french = albumDownload(albumID, 2, "fr");
    AlbumDownload badBound = albumDownload(albumID, 2);
    // One bound out of range in the second text is enough to refuse the whole download, first text
    // included.
    badBound.texts[1].conditions.minimumAccuracy = 1e300;
    const struct {
        const char* what;
        std::function<AlbumDownload()> answer;
        QString failure;
    } cases[] = {
        {"another album", gives(otherAlbum), "Something went wrong. Please try again."},
        {"a bound that cannot be stored", gives(badBound), "Something went wrong. Please try again."},
        {"no practisable text", gives(french), "This album has no texts Keystrel can practise."},
        {"a failed download", fails<AlbumDownload>(APIError::server(404, "Album not found", {})),
         "Album not found"},
    };
    // The cases share one page, so each new failure text must replace the one before. The
    // acquisition succeeds each time, and still nothing may be stored or pulled.
    for (const auto& example : cases) {
        loader->acquisitions.push_back(succeeds());
        loader->downloads.push_back(example.answer);
        page().getAndKeep();
        settle();
        EXPECT_EQ(page().downloadFailure(), example.failure) << example.what;
        EXPECT_FALSE(page().isKept()) << example.what;
        EXPECT_EQ(storedAlbums(), 0) << example.what;
    }
    EXPECT_TRUE(pulled.empty());
}

TEST_F(AlbumDetailsTest, AKeepThatFailsInTheDatabaseLeavesNoAlbum) {
    // Without the runs' table the write fails after the album row was written; it must roll back.
    AlbumDownload download = albumDownload(albumID, 2);
    database->write([](Connection& db, Date) { db.execute("DROP TABLE albumRun"); });
    loader->acquisitions.push_back(succeeds());
    loader->downloads.push_back(gives(download));
    page().getAndKeep();
    settle();
    // A database error gives the user the same general text as a malformed download.
    EXPECT_EQ(page().downloadFailure(), "Something went wrong. Please try again.");
    EXPECT_EQ(storedAlbums(), 0);
}

TEST_F(AlbumDetailsTest, StepRowsNumberByPlaceAndThePreviewOpensItsFirstRow) {
    // Places count, not these sequences: 0, 2, 2, 7 become rows 1 to 4. The last row names text
    // #3, the place before its own, where counting back from its sequence of 7 would have given 6.
    loader->previews.push_back(gives(albumPreview(albumID, false, AlbumPricing::free, {0, 2, 2, 7})));
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    settle();
    const auto rows = valuesOf<AlbumStepRowValue>(page().stepRows());
    ASSERT_EQ(rows.size(), 4U);
    std::vector<std::pair<int, QString>> shown;
    for (const AlbumStepRowValue& row : rows) {
        shown.emplace_back(row.number(), row.state());
    }
    EXPECT_EQ(shown, (std::vector<std::pair<int, QString>>{
                         {1, "open"}, {2, "locked"}, {3, "locked"}, {4, "locked"}}));
    EXPECT_EQ(rows[3].secondLine(), "Locked until you complete text #3");
    EXPECT_EQ(rows[0].numberText(), "01");
    EXPECT_FALSE(rows[0].hasActions());
    EXPECT_TRUE(rows[0].stepID().isEmpty());
}

TEST_F(AlbumDetailsTest, FactsFiguresAndRatingsComeFromWhatIsKnown) {
    EXPECT_EQ(page().facts(), AlbumFactsValue());
    EXPECT_EQ(page().facts().pricing(), "free");
    EXPECT_EQ(page().facts().kind(), "casual");
    EXPECT_FALSE(page().statsValues().isValid());
    EXPECT_FALSE(page().reviewStatsValue().isValid());

    AlbumPreview preview = albumPreview(albumID, false, AlbumPricing::paid, {1, 2, 3});
    preview.metadata.kind = AlbumKind::challenging;
    preview.metadata.textsCount = 3;
    // 2^40 is 1,099,511,627,776 and does not fit an int, so the figure shown must stop at the
    // largest int, 2,147,483,647, rather than wrap.
    preview.metadata.purchasesCount = int64_t{1} << 40;
    loader->previews.push_back(gives(preview));
    loader->reviewPages.push_back(gives(reviewPage({})));
    page().load();
    settle();
    const AlbumFactsValue facts = page().facts();
    EXPECT_EQ(facts.title(), "Home Row");
    EXPECT_EQ(facts.pricing(), "paid");
    EXPECT_EQ(facts.kind(), "challenging");
    EXPECT_EQ(facts.textsCount(), 3);
    EXPECT_EQ(facts.acquisitions(), std::numeric_limits<int>::max());
    const AlbumStatsValue stats = page().statsValues();
    EXPECT_TRUE(stats.isValid());
    EXPECT_FALSE(stats.hasFigures());
    EXPECT_EQ(stats.sessions(), 0);
    const AlbumReviewStatsValue ratings = page().reviewStatsValue();
    EXPECT_TRUE(ratings.isValid());
    EXPECT_DOUBLE_EQ(ratings.averageRating(), 4.5);
    EXPECT_EQ(ratings.count(), 10);
    EXPECT_EQ(ratings.counts(), (QList<int>{0, 0, 1, 3, 6}));

    // For a kept album the facts come from the database without a load: two steps stored, two
    // texts reported.
    albumID = keepAlbum(2);
    EXPECT_EQ(page().facts().textsCount(), 2);
    EXPECT_TRUE(page().statsValues().isValid());
}

TEST_F(AlbumDetailsTest, KeptStepsOpenOnlyWhenReachableAndNoneIsNextOnceCompleted) {
    albumID = keepAlbum(3);
    const auto steps = page().progress()->steps;
    // The second step is locked behind the first, so this call must leave both the opened steps
    // and the screen alone.
    page().practiceStep(idText(steps[1].step.id));
    EXPECT_TRUE(openedSteps.empty());
    EXPECT_TRUE(screens.empty());
    page().practiceStep(idText(steps[0].step.id));
    EXPECT_EQ(openedSteps, (std::vector<Uuid>{steps[0].step.id}));
    const auto rows = valuesOf<AlbumStepRowValue>(page().stepRows());
    EXPECT_TRUE(rows[0].isNext());
    EXPECT_FALSE(rows[0].canReset());
    EXPECT_EQ(rows[0].stepID(), idText(steps[0].step.id));

    database->write([&](Connection& db, Date) {
        // Written past the page, these values make it see a finished run whose steps can be reset,
        // but not before reloadLocal() has read them.
        db.execute("UPDATE albumRunStep SET state = 2, attemptCount = 1");
        db.execute("UPDATE albumRun SET status = 1");
    });
    page().reloadLocal();
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::goAgain);
    for (const AlbumStepRowValue& row : valuesOf<AlbumStepRowValue>(page().stepRows())) {
        EXPECT_FALSE(row.isNext());
        EXPECT_TRUE(row.canReset());
    }
    page().performPrimaryAction();
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::start);
    // The id is read from progress() after the press, not from the steps copied at the start,
    // which describe the run before it.
    EXPECT_EQ(openedSteps.back(), page().progress()->steps[0].step.id);
}

TEST_F(AlbumDetailsTest, FavouritesAndResetsShowWhatIsStored) {
    albumID = keepAlbum(2);
    page().toggleAlbumFavorite();
    EXPECT_TRUE(page().isFavorite());
    const QString first = idText(page().progress()->steps[0].step.id);
    page().toggleTextFavorite(first);
    EXPECT_TRUE(page().progress()->steps[0].isFavorite);
    // A reset needs this table, so dropping it makes the reset fail while the rest of the album
    // stays readable.
    database->write([](Connection& db, Date) { db.execute("DROP TABLE albumAttempt"); });
    // The failed reset is reported; the page keeps what it read last.
    page().resetStep(first);
    EXPECT_TRUE(page().isKept());
    EXPECT_FALSE(telemetry->queuedEnvelopes().empty());
}

TEST_F(AlbumDetailsTest, CanReviewNeedsATwentiethOfTheStepsPassed) {
    EXPECT_FALSE(page().canReview());
    // 1 of 20 is exactly 0.05 and is enough; 1 of 21 is about 0.048 and is not. The update below
    // marks a single step of the album as passed.
    for (const auto& [steps, can] : std::vector<std::pair<size_t, bool>>{{20, true}, {21, false}}) {
        albumID = keepAlbum(steps);
        database->write([&](Connection& db, Date) {
            db.execute("UPDATE albumRunStep SET state = 2 WHERE sequence = 1");
        });
        page().reloadLocal();
        EXPECT_EQ(page().canReview(), can) << steps;
    }
}

TEST_F(AlbumDetailsTest, TheOwnReviewStaysOutOfTheListAndPagesAddOnlyNewReviews) {
    const AlbumReview own = review("Me");
    const AlbumReview ann = review("Ann");
    const AlbumReview bo = review("Bo");
    loader->reviewPages.push_back(gives(reviewPage({own, ann}, own, "2")));
    // This page repeats own and Ann and names no own review. Both must still stay out, own because
    // the first page identified it and Ann because she is already listed, so Bo alone is added.
    loader->reviewPages.push_back(gives(reviewPage({own, ann, bo})));
    page().loadReviews();
    settle();
    EXPECT_EQ(page().userReview(), own);
    ASSERT_EQ(page().reviews().size(), 1U);
    page().loadMoreReviews();
    settle();
    ASSERT_EQ(page().reviews().size(), 2U);
    EXPECT_EQ(page().reviews()[1], bo);
    EXPECT_FALSE(page().hasMoreReviews());
    // The second page carried no token, so this call sends nothing and the count stays at two.
    page().loadMoreReviews();
    EXPECT_EQ(loader->calls.size(), 2U);
    EXPECT_EQ(loader->calls[0], "reviews " + albumID.text() + " 20 -");
}

TEST_F(AlbumDetailsTest, AFailedFurtherPageKeepsTheListAndItsToken) {
    loader->reviewPages.push_back(gives(reviewPage({review("Ann")}, std::nullopt, "2")));
    loader->reviewPages.push_back(fails<AlbumReviewPage>(APIError::offline()));
    page().loadReviews();
    settle();
    page().loadMoreReviews();
    settle();
    EXPECT_EQ(page().reviews().size(), 1U);
    // The token "2" survives the failure, so the same page can be asked for again.
    EXPECT_TRUE(page().hasMoreReviews());
    EXPECT_FALSE(page().isLoadingMoreReviews());
}

TEST_F(AlbumDetailsTest, ReviewsWaitWhileTheServiceCannotBeReached) {
    model().setAvailable(false);
    page().loadReviews();
    // An unreachable service is no failure for reviews: their state stays idle, whereas the page's
    // own load fails for an album that is neither kept nor previewed.
    EXPECT_EQ(page().reviewsState().kind, Kind::idle);
    EXPECT_TRUE(loader->calls.empty());
}

TEST_F(AlbumDetailsTest, ASavedReviewIsClampedTrimmedAndCut) {
    std::vector<bool> answers;
    QObject::connect(&page(), &AlbumDetailsModel::reviewSaved, [&](bool saved) { answers.push_back(saved); });
    const QString longTitle = QString(130, QLatin1Char('t'));
    loader->saves.push_back(succeeds());
    loader->reviewPages.push_back(gives(reviewPage({})));
    // Rating 0 is raised to 1, and the 9 further down is lowered to 5. The title of 130 letters is
    // cut to 120, and a text of blanks is saved as empty.
    page().saveReview(0, longTitle, " \n ");
    settle();
    loader->saves.push_back(fails(APIError::server(400, "Too rude", {})));
    // The thumb and its skin tone are two code points and four UTF-16 units, which must reach the
    // loader unbroken.
    page().saveReview(9, " Great \n", QString::fromUtf8("👍🏽 fine"));
    settle();
    // Two saves make three calls: the successful one reloads the reviews in between, the failed
    // one does not.
    ASSERT_EQ(loader->calls.size(), 3U);
    EXPECT_EQ(loader->calls[0], "save " + albumID.text() + " 1 '" + std::string(120, 't') + "' ''");
    EXPECT_EQ(loader->calls[2], "save " + albumID.text() + " 5 'Great' '👍🏽 fine'");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(page().reviewFailure(), "Too rude");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"AlbumDetails_ReviewSubmitted"}));
}

TEST_F(AlbumDetailsTest, ADeletedReviewReloadsTheFirstPage) {
    loader->deletions.push_back(succeeds());
    loader->reviewPages.push_back(gives(reviewPage({review("Ann")})));
    page().deleteReview();
    settle();
    EXPECT_EQ(page().reviewsState().kind, Kind::loaded);
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"AlbumDetails_ReviewDeleted"}));
    // A failed deletion is told through the same reviewFailure() as a failed save.
    loader->deletions.push_back(fails(APIError::offline()));
    page().deleteReview();
    settle();
    EXPECT_FALSE(page().reviewFailure().isEmpty());
}

} // namespace
} // namespace keystrel::testing
