/*
 * Runs the album page from end to end: answers prepared on the fake service pass through the
 * session into the page model and end in the database. The constructor wires the model to
 * callbacks that note the opened step and the screen, then publishes one album with three texts.
 * Answers arrive through the event loop, so a test starts an action and runs events until the
 * page's state says it is over.
 */
#include "AlbumsTestSupport.h"
#include "api/ContentServiceSupport.h"

namespace keystrel::testing {
namespace {

const Uuid albumID = *Uuid::parse("0B5A4C1E-8D2F-4A3B-9C6D-7E8F90A1B2C3");

// The album page model over the real session, talking to the fake service on this machine, and a real
// database file.
class AlbumsFakeServiceTest : public ContentFixture {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    AlbumsFakeServiceTest() {
        AlbumsServices services;
        services.database = database;
        services.practice.language = [] { return TypingLanguage{"en", "English"}; };
        services.practice.languageCodes = {"en"};
        services.practice.openAlbumStep = [this](const Uuid& step) { opened.push_back(step); };
        services.navigation.screen = [this] { return shown; };
        services.navigation.setScreen = [this](Screen screen) { shown = screen; };
        // The empty deleter makes this a borrowed pointer: the base fixture keeps the session. It
        // outlives the model, because members of a derived class are destroyed before those of its
        // base.
        services.loader = std::shared_ptr<AlbumsLoading>(session.get(), [](AlbumsLoading*) {});
        services.telemetry = std::make_shared<Telemetry>([] {
            Telemetry::Options options;
            options.uploader = std::make_shared<ScriptedUploader>();
            options.log = TelemetryLog([](TelemetryLog::Level, const std::string&) {});
            return options;
        }());
        albums = std::make_unique<AlbumsModel>(std::move(services));
        albums->setAvailable(true);

        const std::string path = "api/v1/albums/" + idText(albumID).toStdString();
        nlohmann::json metadata{{"id", albumID.text()},
                                {"title", "Home Row"},
                                {"pricingType", 0},
                                {"language", {{"code", "en"}}}};
        nlohmann::json texts = nlohmann::json::array();
        nlohmann::json previewTexts = nlohmann::json::array();
        for (int step = 1; step <= 3; ++step) {
            // The preview and the download share this id and the conditions, so both describe the
            // same text. The speeds 20, 40 and 60 come from 20 * step; the first is what a row
            // later shows as "+20 WPM".
            const std::string id = Uuid::random().text();
            const nlohmann::json conditions{
                {"minimumAttempts", 0}, {"minimumWpm", 20 * step}, {"minimumAccuracy", 0}};
            texts.push_back({{"id", id},
                             {"title", "Text " + std::to_string(step)},
                             {"text", "asdf jkl"},
                             {"languageCode", "en"},
                             {"sequence", step},
                             {"conditions", conditions}});
            previewTexts.push_back({{"id", id},
                                    {"title", "Text " + std::to_string(step)},
                                    {"sequence", step},
                                    {"conditions", conditions}});
        }
        content.setData(path + "/metadata",
                        {{"metadata", metadata}, {"isOwned", false}, {"texts", previewTexts}});
        content.setData(path, {{"metadata", metadata}, {"typingTexts", texts}});
    }

    AlbumDetailsModel& page() { return *albums->detailsModel(albumID); }

    [[nodiscard]] int64_t storedAlbums() const {
        return database->read([](Connection& db) {
            // COUNT gives one row even for an empty table, so the result can be read without
            // testing for a missing row.
            return db.fetchOne("SELECT COUNT(*) AS n FROM album", {})->get<int64_t>("n");
        });
    }

    // Members are built in this order and destroyed in reverse: the folder is there before the
    // database opens, and the model goes first, while the database and the variables its callbacks
    // write to still exist.
    DataFolder folder;
    std::shared_ptr<AppDatabase> database = AppDatabase::open("albums-service-tests");
    std::vector<Uuid> opened;
    Screen shown = Screen::albums;
    std::unique_ptr<AlbumsModel> albums;
};

TEST_F(AlbumsFakeServiceTest, GettingAnAlbumListsItsStepsAndStartOpensPractice) {
    page().load();
    ASSERT_TRUE(runEventsUntil([&] { return page().state().kind == AlbumLoadState::Kind::loaded; }));
    EXPECT_EQ(page().stepRows().size(), 3);
    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::download);
    page().performPrimaryAction();
    // A failed download ends this wait too, so isKept() has to tell the outcomes apart; the
    // failure text is printed if nothing was kept.
    ASSERT_TRUE(runEventsUntil([&] { return !page().isDownloading(); }));
    ASSERT_TRUE(page().isKept()) << page().failure().toStdString();
    EXPECT_EQ(onlyRequest("api/v1/albums/" + idText(albumID).toStdString() + "/acquire").method, "POST");
    const auto rows = valuesOf<AlbumStepRowValue>(page().stepRows());
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[1].secondLine(), "Locked until you complete text #1");
    EXPECT_EQ(rows[0].secondLine(), "+20 WPM");
    EXPECT_EQ(albums->kept().size(), 1U);

    EXPECT_EQ(page().primaryAction(), AlbumPrimaryAction::start);
    page().performPrimaryAction();
    EXPECT_EQ(opened, (std::vector<Uuid>{page().progress()->steps[0].step.id}));
    EXPECT_EQ(shown, Screen::practice);
}

TEST_F(AlbumsFakeServiceTest, ADownloadCutOffMidwayStoresNothing) {
    // The fault sits on the album's own path, not on the separate /acquire path, so it hits the
    // download. Counting rows in the database itself would also reveal an album the page does not
    // show.
    service.script("api/v1/albums/" + idText(albumID).toStdString(), Fault::droppedConnection());
    page().getAndKeep();
    ASSERT_TRUE(runEventsUntil([&] { return !page().isDownloading(); }));
    EXPECT_FALSE(page().isKept());
    EXPECT_FALSE(page().failure().isEmpty());
    EXPECT_EQ(storedAlbums(), 0);
}

} // namespace
} // namespace keystrel::testing
