/*
 * Checks the telemetry queue along its whole path: tracking, upload in batches, putting a failed
 * batch back, and the file that carries items over to the next run. A typical test queues numbered
 * events, drives them with flush() or with the background loop behind start(), and then compares
 * event names, request bodies, log lines or the store file. Tests that script the uploader's
 * answers set it before makeTelemetry(), whereas the sharing switch is also changed afterwards and
 * takes effect on the next call. Most of the numbers follow from two limits, 500 queued envelopes
 * and 50 envelopes per upload.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/TelemetryEnvelopeBuilder.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace keystrel {
namespace {

using Envelope = TelemetryEnvelope;
using testing::CapturedLog;
using testing::LogLine;
using testing::ScriptedUploader;

// The helpers reduce envelopes to their event names, so a failed comparison shows which items were
// lost, kept or reordered.
class TelemetryQueue : public testing::TelemetryFixture {
protected:
    // Numbering starts at 0, so prefix "E" with count 3 tracks E0, E1 and E2. The order of the
    // numbers is the order of tracking, which the tests rely on to tell old from new.
    static void trackEvents(Telemetry& telemetry, const std::string& prefix, int count) {
        for (int i = 0; i < count; ++i) {
            telemetry.track(Envelope::EventKind{prefix + std::to_string(i), {}});
        }
    }

    // An envelope without a name becomes "?" instead of being skipped, so it still takes its place
    // in the list and makes the comparison fail.
    static std::vector<std::string> names(const std::vector<Envelope>& envelopes) {
        std::vector<std::string> result;
        for (const auto& envelope : envelopes) {
            result.push_back(envelope.data.baseData.name.value_or("?"));
        }
        return result;
    }

    // The range excludes its end: from 1 to 501 yields E1 up to E500, which is 500 names.
    static std::vector<std::string> expectedNames(const std::string& prefix, int from, int to) {
        std::vector<std::string> result;
        for (int i = from; i < to; ++i) {
            result.push_back(prefix + std::to_string(i));
        }
        return result;
    }

    // The first list is taken by value because it is extended in place and returned.
    static std::vector<std::string> concatenated(std::vector<std::string> first,
                                                 const std::vector<std::string>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

TEST_F(TelemetryQueue, The501stEnvelopePushesOutTheOldest) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 501);
    // 501 events are one more than the queue holds, so E0 is gone and E1 to E500 remain.
    EXPECT_EQ(names(telemetry->queuedEnvelopes()), expectedNames("E", 1, 501));
}

TEST_F(TelemetryQueue, AFailedBatchGoesBackToTheFrontAndTheNewestBeyondTheCapacityGo) {
    uploader = std::make_shared<ScriptedUploader>(std::deque{-1});
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 50);
    // The callback tracks on the same object while flush() has the E batch out, standing for
    // events recorded during a slow upload. The queue then holds 480 envelopes, which is still
    // within its capacity.
    uploader->duringFirstUpload([&] { trackEvents(*telemetry, "N", 480); });
    telemetry->flush();
    // Putting the 50 E items back makes 530, which is 30 too many. The loss falls on the newest,
    // N450 to N479, so the returned batch keeps its place at the front.
    EXPECT_EQ(names(telemetry->queuedEnvelopes()),
              concatenated(expectedNames("E", 0, 50), expectedNames("N", 0, 450)));
    // A status of -1 means that no answer came, and that case is deferred without a log line.
    EXPECT_TRUE(log.lines().empty());
}

struct AnswerCase {
    // Becomes the suffix of the test name, so it must be unique among the cases and made of
    // letters and digits, as GoogleTest requires.
    const char* label;
    int status;
    // Counts the requests made by one flush over 120 events: 3 when the flush goes on to the end,
    // 1 when the first answer stops it.
    std::size_t uploads;
    std::size_t queuedAfterwards;
    std::vector<LogLine> logged;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base.
class TelemetryAnswers : public TelemetryQueue, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(TelemetryAnswers, DecideWhatHappensToTheBatch) {
    const auto& answer = GetParam();
    // 120 events make batches of 50, 50 and 20, so three answers cover the longest possible flush.
    // When the first answer defers the batch, the other two stay unused.
    uploader = std::make_shared<ScriptedUploader>(std::deque{answer.status, answer.status, answer.status});
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 120);
    telemetry->flush();
    EXPECT_EQ(uploader->bodies().size(), answer.uploads);
    EXPECT_EQ(telemetry->queuedEnvelopes().size(), answer.queuedAfterwards);
    EXPECT_EQ(log.lines(), answer.logged);
}

// The cases fall into two groups. 206, 400 and 0 finish with a batch, whether it was accepted or
// refused, and the flush moves on until the queue is empty. 503, 429 and -1 put the batch back and
// end the flush, so one upload is seen and 120 items are still queued. Refusals are logged as
// errors once per batch, deferrals at the standard level.
INSTANTIATE_TEST_SUITE_P(
    Statuses, TelemetryAnswers,
    ::testing::Values(
        AnswerCase{"Accepted", 206, 3, 0, {}},
        AnswerCase{"Refused",
                   400,
                   3,
                   0,
                   {{TelemetryLog::Level::error, "Telemetry refused: the service answered 400"},
                    {TelemetryLog::Level::error, "Telemetry refused: the service answered 400"},
                    {TelemetryLog::Level::error, "Telemetry refused: the service answered 400"}}},
        AnswerCase{"NotHTTP",
                   0,
                   3,
                   0,
                   {{TelemetryLog::Level::error, "Telemetry refused: the service answered 0"},
                    {TelemetryLog::Level::error, "Telemetry refused: the service answered 0"},
                    {TelemetryLog::Level::error, "Telemetry refused: the service answered 0"}}},
        AnswerCase{"Unavailable",
                   503,
                   1,
                   120,
                   {{TelemetryLog::Level::standard, "Telemetry deferred: the service answered 503"}}},
        AnswerCase{"TooMany",
                   429,
                   1,
                   120,
                   {{TelemetryLog::Level::standard, "Telemetry deferred: the service answered 429"}}},
        AnswerCase{"NoAnswer", -1, 1, 120, {}}),
    [](const auto& info) { return info.param.label; });

TEST_F(TelemetryQueue, UploadsTheOldestFiftyAsOneArrayToTheTrackURL) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 60);
    // The copy is taken before the flush, which empties the queue, so that the expected bodies can
    // be encoded from the same envelopes.
    auto queued = telemetry->queuedEnvelopes();
    telemetry->flush();
    ASSERT_EQ(uploader->bodies().size(), 2u);
    // The braces build a vector from an iterator range. With 60 events the first body holds items
    // 0 to 49 and the second the remaining 10.
    EXPECT_EQ(uploader->bodies()[0], encodeTelemetryEnvelopes({queued.begin(), queued.begin() + 50}));
    EXPECT_EQ(uploader->bodies()[1], encodeTelemetryEnvelopes({queued.begin() + 50, queued.end()}));
    EXPECT_EQ(uploader->urls()[0], "https://ingest.example/v2/track");
}

TEST_F(TelemetryQueue, RetriesADeferredBatchAtTheNextFlush) {
    // One answer is scripted, for the first flush. The second flush goes beyond the script and is
    // expected to succeed, which the empty queue at the end confirms.
    uploader = std::make_shared<ScriptedUploader>(std::deque{503});
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 10);
    telemetry->flush();
    telemetry->flush();
    ASSERT_EQ(uploader->bodies().size(), 2u);
    // Equal bodies mean that the retry sends the same envelopes in the same order, with nothing
    // stamped anew.
    EXPECT_EQ(uploader->bodies()[0], uploader->bodies()[1]);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(TelemetryQueue, TheFiftiethQueuedEnvelopeWakesTheFlushLoop) {
    // The 503 sends the seed back into the queue, so that 49 more events make 50. Had the seed
    // been accepted, the count would stop at 49 and the loop would not be woken.
    uploader = std::make_shared<ScriptedUploader>(std::deque{503});
    auto telemetry = makeTelemetry();
    // Tracked before start() so that the first upload of the loop has something to send. Its
    // arrival shows that the loop is running.
    telemetry->track(Envelope::EventKind{"Seed", {}});
    telemetry->start();
    ASSERT_TRUE(uploader->waitForUploads(1));
    // The deferred seed must be back before the count of queued envelopes means anything.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (telemetry->queuedEnvelopes().empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    trackEvents(*telemetry, "E", 49);
    // Well within the 30-second period of the loop.
    ASSERT_TRUE(uploader->waitForUploads(2));
    EXPECT_EQ(names(decodeTelemetryEnvelopes(uploader->bodies()[1])),
              concatenated({"Seed"}, expectedNames("E", 0, 49)));
}

TEST_F(TelemetryQueue, AnEnvelopeThatCannotBeEncodedIsDroppedAlone) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 2);
    // The byte 0xFF never occurs in valid UTF-8, so this name cannot be written as JSON. It sits
    // between good events to show that neighbours on both sides survive.
    telemetry->track(Envelope::EventKind{"Broken\xFF", {}});
    trackEvents(*telemetry, "F", 2);
    telemetry->flush();
    ASSERT_EQ(uploader->bodies().size(), 1u);
    EXPECT_EQ(names(decodeTelemetryEnvelopes(uploader->bodies()[0])),
              (std::vector<std::string>{"E0", "E1", "F0", "F1"}));
    // The broken envelope is not put back either, otherwise it would fail again at every flush.
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].message.starts_with("Encoding a telemetry item failed: "));
}

TEST_F(TelemetryQueue, NonFiniteMeasurementsAreRefusedWhenTracking) {
    auto telemetry = makeTelemetry();
    // Only the bad measurement is taken out; the event stays with "cpm". A metric is nothing but
    // its value, so the infinite one below is refused as a whole and one envelope remains.
    telemetry->track(Envelope::EventKind{"SessionCompleted", {{"wpm", NAN}, {"cpm", 300}}});
    telemetry->track(Envelope::MetricKind{"Speed", INFINITY});
    auto queued = telemetry->queuedEnvelopes();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].data.baseData.measurements, (TelemetryMeasurements{{"cpm", 300}}));
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{
                               {TelemetryLog::Level::error,
                                "Recording telemetry failed: the measurement \"wpm\" is not a finite number"},
                               {TelemetryLog::Level::error,
                                "Recording telemetry failed: the metric \"Speed\" is not a finite number"}}));
}

TEST_F(TelemetryQueue, SwitchingSharingOffDiscardsTheQueue) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 3);
    // Nothing is discarded at this moment. The next track() sees the switch, drops its own event
    // and clears the three queued before it.
    allowed = false;
    telemetry->track(Envelope::EventKind{"Dropped", {}});
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    telemetry->flush();
    EXPECT_TRUE(uploader->bodies().empty());
}

TEST_F(TelemetryQueue, DiscardingForgetsTheQueueAndTheFile) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 3);
    telemetry->persistPending();
    // Makes sure that there is a file to delete; without this the last check would pass even if
    // nothing had ever been written.
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    telemetry->discardPending();
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(TelemetryQueue, KeepsTheQueuePrivatelyOnDiskAndSendsItAfterARestart) {
    auto before = makeTelemetry();
    trackEvents(*before, "E", 3);
    auto kept = before->queuedEnvelopes();
    before->persistPending();
    // The first instance is gone before the second starts, so the envelopes can reach the upload
    // only through the file.
    before.reset();

    struct stat status {};
    ASSERT_EQ(stat(storeFile().c_str(), &status), 0);
    // The mask removes the file type bits that st_mode also carries and leaves the permissions.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(storeFile().parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u) << "the folder of the queue is the user's alone";
    std::ifstream file(storeFile());
    std::string contents(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(contents, encodeTelemetryEnvelopes(kept));
    // A single directory entry means that writing leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storeFile().parent_path()), {}), 1);

    auto after = makeTelemetry();
    after->start();
    // The file is already gone when start() returns, before the upload is waited for, so the kept
    // items live in memory from here on.
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    ASSERT_TRUE(uploader->waitForUploads(1));
    EXPECT_EQ(decodeTelemetryEnvelopes(uploader->bodies()[0]), kept);
}

// Holds every upload until the flush loop is asked to stop, as a server that never answers would.
class HeldUploader final : public TelemetryUploading {
public:
    int upload(const std::string&, const std::string&, std::stop_token stop) override {
        {
            std::scoped_lock guard(mutex_);
            entered_ = true;
        }
        // Notified after the guard's scope has closed, so the woken test thread does not run
        // straight into a locked mutex.
        changed_.notify_all();
        std::mutex waiting;
        std::unique_lock lock(waiting);
        // The predicate is never true and nobody notifies this local condition variable, so a stop
        // request on the token is the one thing that ends the wait.
        std::condition_variable_any().wait(lock, stop, [] { return false; });
        throw TelemetryError("the upload was stopped");
    }
    // The flag is checked under the mutex, so an upload that began before this call is noticed
    // too. Returns false when none has begun after 10 seconds.
    bool waitUntilEntered() {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, std::chrono::seconds(10), [this] { return entered_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
};

TEST_F(TelemetryQueue, StoppingDuringAnUploadKeepsItsBatchForTheFile) {
    auto held = std::make_shared<HeldUploader>();
    // The options are filled in by hand because the held uploader takes the place of the fixture's
    // scripted one.
    Telemetry::Options options;
    options.connection = testing::testConnection;
    options.uploader = held;
    options.storeFile = storeFile();
    options.now = testing::fixedTime;
    auto telemetry = std::make_shared<Telemetry>(std::move(options));
    trackEvents(*telemetry, "Q", 3);
    telemetry->start();
    ASSERT_TRUE(held->waitUntilEntered());
    // The batch leaves the queue while it is being uploaded, so at this point the three events are
    // neither queued nor on disk.
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());

    // Stopping comes first: it breaks off the held upload, whose exception sends the batch back to
    // the queue. Persisting earlier would find that queue empty.
    telemetry->stop();
    telemetry->persistPending();
    std::ifstream file(storeFile());
    std::string contents(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(names(decodeTelemetryEnvelopes(contents)), expectedNames("Q", 0, 3));
}

TEST_F(TelemetryQueue, KeptEnvelopesGoInFrontOfQueuedOnesWithinTheCapacity) {
    auto before = makeTelemetry();
    trackEvents(*before, "K", 480);
    before->persistPending();
    before.reset();

    auto after = makeTelemetry();
    trackEvents(*after, "Q", 40);
    std::vector<std::string> queuedDuringUpload;
    // Set before start(), since the loop may upload at once. It records what is left in the queue
    // while the first batch is out.
    uploader->duringFirstUpload([&] { queuedDuringUpload = names(after->queuedEnvelopes()); });
    after->start();
    ASSERT_TRUE(uploader->waitForUploads(1));
    // 480 kept and 40 queued items make 520, so the 20 oldest, K0 to K19, are dropped. The first
    // batch of 50 is therefore K20 to K69, and 450 items stay queued behind it.
    EXPECT_EQ(names(decodeTelemetryEnvelopes(uploader->bodies()[0])), expectedNames("K", 20, 70));
    EXPECT_EQ(queuedDuringUpload, concatenated(expectedNames("K", 70, 480), expectedNames("Q", 0, 40)));
}

TEST_F(TelemetryQueue, StartDeletesAStoreFileThatDoesNotDecode) {
    std::filesystem::create_directories(storeFile().parent_path());
    // Cut off in the middle of an object, so parsing must fail. Such a file is deleted, otherwise
    // every later start would stumble over it again.
    std::ofstream(storeFile()) << "[{\"name\":";
    auto telemetry = makeTelemetry();
    telemetry->start();
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

// A file past the byte cap is set aside unread; one within it that holds too many values (a planted list of
// empty objects) is refused while it is parsed. Either way one line says so and nothing is loaded.
TEST_F(TelemetryQueue, AnOversizedStoreFileIsRefusedWithOneLogLine) {
    struct Case {
        const char* name;
        std::string contents;
        const char* logged;
        bool setAside;
    };
    // One object here and one for each step of the loop make the limit plus one, 128001 in all. At
    // three bytes each that is about 384 kB, far below the byte cap, so the number of values is
    // what gets refused.
    std::string emptyObjects = "[{}";
    for (std::size_t i = 0; i < telemetryDecodedValueLimit; ++i) {
        emptyObjects += ",{}";
    }
    emptyObjects += "]";
    ASSERT_LE(emptyObjects.size(), Telemetry::maximumStoreBytes);
    const Case cases[] = {
        {"past the byte cap", "[" + std::string(Telemetry::maximumStoreBytes, ' ') + "]",
         "is larger than 4 MiB", true},
        {"too many values", emptyObjects, "holds more than 128000 values", false},
    };
    for (const Case& given : cases) {
        log.clear();
        std::filesystem::create_directories(storeFile().parent_path());
        std::ofstream(storeFile(), std::ios::binary) << given.contents;
        auto telemetry = makeTelemetry();
        telemetry->start();
        telemetry->stop();
        EXPECT_TRUE(telemetry->queuedEnvelopes().empty()) << given.name;
        EXPECT_FALSE(std::filesystem::exists(storeFile())) << given.name;
        const auto aside = storeFile().string() + ".unreadable";
        EXPECT_EQ(std::filesystem::exists(aside), given.setAside) << given.name;
        ASSERT_EQ(log.lines().size(), 1u) << given.name;
        EXPECT_TRUE(log.lines()[0].message.starts_with("Reading the kept telemetry failed: ")) << given.name;
        EXPECT_NE(log.lines()[0].message.find(given.logged), std::string::npos) << log.lines()[0].message;
        // Removed so that the next case, which expects no file set aside, does not find this one.
        std::filesystem::remove(aside);
    }
}

// The queue written at quit stays within what the next start reads back, the newest items kept.
TEST_F(TelemetryQueue, AQueueTooLargeForTheFileKeepsItsNewestItems) {
    auto telemetry = makeTelemetry();
    const std::string longValue(telemetryPropertyValueLimit, 'x');
    // 200 events with four values each make 800 long values, which pass 4 MiB once a value may
    // hold about 5,200 characters. 200 is also well below the queue's capacity of 500, so any loss
    // comes from the size of the file.
    const TelemetryProperties properties{
        {"P0", longValue}, {"P1", longValue}, {"P2", longValue}, {"P3", longValue}};
    for (int i = 0; i < 200; ++i) {
        telemetry->track(Envelope::EventKind{std::to_string(i), {}}, properties);
    }
    telemetry->persistPending();
    std::ifstream file(storeFile(), std::ios::binary);
    const std::string contents(std::istreambuf_iterator<char>(file), {});
    EXPECT_LE(contents.size(), Telemetry::maximumStoreBytes);
    const auto kept = names(decodeTelemetryEnvelopes(contents));
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.back(), "199");
    EXPECT_LT(kept.size(), 200u);
}

TEST_F(TelemetryQueue, WithSharingOffTheStoreFileIsDeletedNotLoadedOrWritten) {
    auto before = makeTelemetry();
    trackEvents(*before, "E", 3);
    before->persistPending();
    allowed = false;
    auto after = makeTelemetry();
    after->start();
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
    EXPECT_TRUE(after->queuedEnvelopes().empty());

    // Sharing has to be on for the events to be queued at all. With it off again, persistPending()
    // has a filled queue in hand and still must not write it.
    allowed = true;
    trackEvents(*before, "E", 3);
    allowed = false;
    before->persistPending();
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(TelemetryQueue, PersistingAnEmptyQueueDeletesTheFile) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 1);
    telemetry->persistPending();
    telemetry->discardPending();
    trackEvents(*telemetry, "E", 1);
    telemetry->persistPending();
    ASSERT_TRUE(std::filesystem::exists(storeFile()));
    // The upload succeeds and empties the queue. The file from the previous persist must then go,
    // or the next start would send its event a second time.
    telemetry->flush();
    telemetry->persistPending();
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(TelemetryQueue, PersistingLeavesOutOnlyTheEnvelopeThatCannotBeEncoded) {
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 1);
    telemetry->track(Envelope::EventKind{"Broken\xFF", {}});
    telemetry->persistPending();
    std::ifstream file(storeFile());
    std::string contents(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(names(decodeTelemetryEnvelopes(contents)), (std::vector<std::string>{"E0"}));
}

TEST_F(TelemetryQueue, PersistingReportsAFolderThatCannotBeMade) {
    std::filesystem::create_directories(folder.path() / "Keystrel");
    // A regular file in the place of the directory makes its creation fail. The failure ends in
    // one log line and does not reach the caller as an exception.
    std::ofstream(folder.path() / "Keystrel" / "Telemetry") << "a file where the folder belongs";
    auto telemetry = makeTelemetry();
    trackEvents(*telemetry, "E", 1);
    telemetry->persistPending();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].message.starts_with("Keeping the telemetry for later failed: "));
}

} // namespace
} // namespace keystrel
