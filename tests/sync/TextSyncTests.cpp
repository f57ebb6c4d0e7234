/*
 * Runs the text synchroniser against a test database and a fake service, in both directions. Local
 * texts and deletions are queued by the database and pushed, while feed entries are placed on the
 * service and pulled. Scripted answers take the place of the service's own for chosen requests.
 * The tests then compare the report, the remaining queue, the cursor and the log with what each
 * answer should lead to.
 */
#include "SyncTestSupport.h"
#include "sync/TextSync.h"

namespace keystrel {
namespace {

using namespace testing;
using Outcome = SyncHealth::Outcome;

// Uploads and deletions both go to this path, so its request count covers the two together.
constexpr const char* textsPath = "api/v1/typingtexts";

nlohmann::json serviceText(const std::string& text, const std::string& language = "en") {
    return {{"id", Uuid::random().text()},
            {"title", "Feed " + text},
            {"text", text},
            {"author", ""},
            {"languageCode", language},
            {"timeInSeconds", 30},
            {"isForUser", true},
            {"sectors", {3, 2, 400}}};
}

class TextSyncTest : public SyncTest {
protected:
    TextSyncTest() {
        // Counts notifications, not texts; the tests read it only once a sync's future is ready.
        sync.setOnImported([this] { ++imported; });
    }

    TypingText addText(const std::string& title) {
        return database->addCustomText({title, "Words of my own", "en", {}, {}, 45});
    }

    [[nodiscard]] std::vector<nlohmann::json> serviceTexts() const {
        return world.sync.texts(world.guestEmail());
    }

    // This is the synchroniser under test, while `world.sync` is the service's side. Its wait
    // function returns at once, so no test spends time on pauses.
    TextSync sync{database, session, {"en", "de"}, recorder.log(), [](auto, std::stop_token) {}};
    int imported = 0;
};

TEST_F(TextSyncTest, UploadsNewTextsAndDeletionsOnce) {
    const TypingText kept = addText("Kept");
    const TypingText dropped = addText("Dropped");
    // A push alone leaves the pull marked as not run rather than clean.
    EXPECT_EQ(sync.push().get(), (TextSync::Report{0, 2, 0, 0, {Outcome::notRun, Outcome::clean}}));
    ASSERT_EQ(serviceTexts().size(), 2U);
    EXPECT_EQ(serviceTexts()[0].value("author", ""), session.account()->displayName);

    database->deleteCustomText(dropped.id);
    EXPECT_EQ(sync.push().get().deleted, 1);
    EXPECT_EQ(database->pendingChangeCount(), 0);
    for (const auto& text : serviceTexts()) {
        // The service keeps a deleted text and flags it, so exactly the dropped one must carry the
        // flag.
        EXPECT_EQ(text.value("isDeleted", false), text.value("id", "") == lowerCaseText(dropped.id)) << text;
    }
    EXPECT_EQ(sync.push().get().created, 0);
    // Two uploads and one deletion make three requests; the last push had nothing to send.
    EXPECT_EQ(world.count(textsPath), 3U);
    static_cast<void>(kept);
}

// Of three queued texts, the one answered 409 counts as created and leaves the queue, since the
// service already has it. The 429 ends the push there, so two stay pending.
TEST_F(TextSyncTest, ARepeatedUploadIsHeldAndATemporaryRefusalKeepsTheRestQueued) {
    addText("First");
    addText("Second");
    addText("Third");
    service.script(textsPath, Fault::answer(409, R"({"title": "Conflict"})"));
    service.script(textsPath, Fault::answer(429, R"({"title": "Slow down."})"));
    TextSync::Report report = sync.push().get();
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(report.health.push, Outcome::failed);
    EXPECT_EQ(database->pendingChangeCount(), 2);

    for (const Fault& fault :
         {Fault::answer(408, R"({"title": "Too slow."})"), Fault::answer(503, R"({"title": "Busy."})")}) {
        service.script(textsPath, fault);
        EXPECT_EQ(sync.push().get().created, 0);
        EXPECT_EQ(database->pendingChangeCount(), 2);
    }
    // Unlike the temporary answers above, a 400 does not stop the push: that text is refused and
    // the next one is created. Nothing is pending afterwards, yet one item remains in the queue.
    service.script(textsPath, Fault::answer(400, R"({"title": "No such language."})"));
    report = sync.push().get();
    EXPECT_EQ(report.refused, 1);
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(database->pendingChangeCount(), 0);
    EXPECT_EQ(queue().size(), 1U);
}

// Of four feed entries only the English one with several words is stored. The French one, the
// single word and the empty text are passed over, and only the empty one is logged.
TEST_F(TextSyncTest, PullsTheFeedInItsLanguagesAndAppliesDeletions) {
    const Date changed{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    world.sync.addPulledText(world.guestEmail(), serviceText("Water runs down"), changed);
    world.sync.addPulledText(world.guestEmail(), serviceText("L'eau coule", "fr"),
                             changed + std::chrono::hours(1));
    nlohmann::json single = serviceText("Word");
    single["isSingleWord"] = true;
    world.sync.addPulledText(world.guestEmail(), single, changed + std::chrono::hours(2));
    world.sync.addPulledText(world.guestEmail(), serviceText(""), changed + std::chrono::hours(3));
    const TextSync::Report report = sync.sync().get();
    EXPECT_EQ(report.pulled, 1);
    EXPECT_EQ(report.health, (SyncHealth{Outcome::clean, Outcome::clean}));
    EXPECT_EQ(imported, 1);
    // The cursor reaches the last entry even though it was skipped, so skipped entries are not
    // fetched again and again.
    EXPECT_EQ(database->textCursor(session.account()->userId), changed + std::chrono::hours(3));
    EXPECT_EQ(recorder.lines(SyncLog::Level::warning),
              std::vector<std::string>{"Skipping a pulled text without any words."});
    const auto texts = database->customTexts("en");
    ASSERT_EQ(texts.size(), 1U);
    const auto stored = database->fetchText(texts.front().text.id);
    EXPECT_EQ(stored->author, "Unknown");
    // Of the sectors 3, 2 and 400 sent by the service, only 3 is kept.
    EXPECT_EQ(stored->sectors, std::vector<int64_t>{3});

    // A deletion of a text that is not here changes nothing, yet tells the views to reload.
    nlohmann::json gone = serviceText("Gone");
    gone["isDeleted"] = true;
    world.sync.addPulledText(world.guestEmail(), gone, changed + std::chrono::hours(4));
    EXPECT_EQ(sync.sync().get().pulled, 0);
    EXPECT_EQ(imported, 2);
    // The cursor has passed the deletion by now, so this sync finds nothing new and does not
    // notify again.
    EXPECT_EQ(sync.sync().get().pulled, 0);
    EXPECT_EQ(imported, 2);
}

TEST_F(TextSyncTest, AFailedPullStillPushes) {
    addText("Mine");
    // The 404 is scripted for the pull path only, so the upload still gets the service's normal
    // answer and the two outcomes differ.
    service.script("api/v2/typingtexts/sync", Fault::answer(404));
    const TextSync::Report report = sync.sync().get();
    EXPECT_EQ(report.health, (SyncHealth{Outcome::failed, Outcome::clean}));
    EXPECT_EQ(report.created, 1);
    EXPECT_EQ(recorder.reported(), std::vector<std::string>{"Pulling texts failed"});
}

} // namespace
} // namespace keystrel
