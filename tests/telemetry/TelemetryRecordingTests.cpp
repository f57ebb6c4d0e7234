/*
 * Checks what ends up in an envelope when errors, page views, events, traces and user details are
 * recorded, and how a Telemetry object is made from secrets and preferences. The recording tests
 * share one object per test, call it and read the result back from its queue, so nothing has to be
 * uploaded. The making tests go through Telemetry::make() with a temporary folder and look at
 * whether the result records or stays inert. The last test replaces the process-wide instance and
 * leaves the replacement in place.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/QuietError.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <system_error>
#include <thread>

namespace keystrel {
namespace {

using Envelope = TelemetryEnvelope;

// Reports itself as quiet, so trackError() leaves it out.
struct ServiceUnreachable : std::runtime_error, QuietError {
    ServiceUnreachable() : std::runtime_error("unreachable") {}
    [[nodiscard]] bool isQuiet() const noexcept override { return true; }
};

// Has the same bases but answers false. Deriving from QuietError is therefore not enough to be
// left out; the returned value decides.
struct ServiceRefused : std::runtime_error, QuietError {
    ServiceRefused() : std::runtime_error("The text is too long.") {}
    [[nodiscard]] bool isQuiet() const noexcept override { return false; }
};

class TelemetryRecording : public testing::TelemetryFixture {
protected:
    // Uses EXPECT because ASSERT returns without a value and works only in void functions. The
    // empty case returns a default envelope, since front() on an empty vector is undefined.
    Envelope onlyQueued() {
        auto queued = telemetry->queuedEnvelopes();
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? Envelope{} : queued.front();
    }

    // Initialised after the fixture base has been constructed, so makeTelemetry() can already use
    // the base's members.
    std::shared_ptr<Telemetry> telemetry = makeTelemetry();
};

TEST_F(TelemetryRecording, QuietErrorsAreNotRecorded) {
    telemetry->trackError(ServiceUnreachable(), "Pushing a text failed");
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST_F(TelemetryRecording, ACaughtFailureBecomesAnExceptionItem) {
    // "Context" is passed on purpose to collide with the property made from the second argument.
    // The recorded one wins, while "TextId" has no rival and passes through.
    telemetry->trackError(ServiceRefused(), "Pushing a text failed", {{"Context", "mine"}, {"TextId", "t1"}});
    auto data = onlyQueued().data;
    EXPECT_EQ(data.baseType, "ExceptionData");
    EXPECT_EQ(data.baseData.severityLevel, 3);
    auto details = data.baseData.exceptions->front();
    // The readable C++ name is expected, with its namespaces, not the mangled one that typeid
    // gives with GCC and Clang.
    EXPECT_EQ(details.typeName, "keystrel::(anonymous namespace)::ServiceRefused");
    EXPECT_EQ(details.message, "Pushing a text failed: The text is too long.");
    // The stack travels as plain text: it is not empty, yet it is neither marked as full nor split
    // into parsed frames.
    EXPECT_FALSE(details.hasFullStack);
    EXPECT_FALSE(details.parsedStack);
    EXPECT_FALSE(details.stack.value_or("").empty());
    EXPECT_EQ(data.baseData.properties->at("Context"), "Pushing a text failed");
    EXPECT_EQ(data.baseData.properties->at("ExceptionType"), details.typeName);
    // The test body runs on the thread that counts as the UI thread here; the next test uses a
    // thread of its own to get "False".
    EXPECT_EQ(data.baseData.properties->at("OnUIThread"), "True");
    EXPECT_EQ(data.baseData.properties->at("TextId"), "t1");
}

TEST_F(TelemetryRecording, SystemErrorsAreNamedByCategoryAndCode) {
    // The join makes sure that the item is queued before it is read.
    std::thread([&] {
        telemetry->trackError(std::system_error(std::make_error_code(std::errc::no_such_file_or_directory)),
                              "Reading the layout failed");
    }).join();
    // Copies the properties out, because the envelope returned by onlyQueued() is gone at the end
    // of this statement and a reference would dangle.
    auto properties = *onlyQueued().data.baseData.properties;
    // Put together from the category's name and the code: no_such_file_or_directory is ENOENT,
    // which is 2 on Linux. The type name alone would not tell one system error from another.
    EXPECT_EQ(properties.at("ExceptionType"), "generic 2");
    EXPECT_EQ(properties.at("OnUIThread"), "False");
}

TEST_F(TelemetryRecording, PageViewsCarryThePreviousPageAndStoreTheLastOne) {
    InMemoryPreferences preferences;
    telemetry->trackPageView("HomePage", preferences);
    telemetry->trackPageView("MainPage", preferences);
    telemetry->track(Envelope::EventKind{"Next", {}});
    auto queued = telemetry->queuedEnvelopes();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].data.baseData.name, "PageViewed: HomePage");
    // The first view has no page before it, so the property is absent rather than empty.
    EXPECT_FALSE(queued[0].data.baseData.properties->contains("CurrentPage"));
    EXPECT_EQ(queued[1].data.baseData.name, "PageViewed: MainPage");
    // A page view still carries the page that was left. Its own page becomes current only for the
    // items after it, as the "Next" event shows with "MainPage".
    EXPECT_EQ(queued[1].data.baseData.properties->at("CurrentPage"), "HomePage");
    EXPECT_EQ(queued[2].data.baseData.properties->at("CurrentPage"), "MainPage");
    EXPECT_EQ(preferences.stringValue("telemetry.lastPage"), "MainPage");
}

TEST_F(TelemetryRecording, WithSharingOffAPageViewIsStoredButNotRecorded) {
    InMemoryPreferences preferences;
    allowed = false;
    telemetry->trackPageView("SettingsPage", preferences);
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    // The last page is local state, so it is kept up to date even when nothing may be recorded.
    EXPECT_EQ(preferences.stringValue("telemetry.lastPage"), "SettingsPage");
}

TEST_F(TelemetryRecording, EveryItemCarriesTheSessionAndPlatform) {
    // Here the caller's "Platform" wins over the built-in value, the opposite of "Context" in
    // trackError().
    telemetry->track(Envelope::TraceKind{"t", Envelope::Severity::information}, {{"Platform", "mine"}});
    auto envelope = onlyQueued();
    auto session = envelope.tags.at("ai.session.id");
    // The shape of a random UUID in capitals: the third group starts with the version digit 4, the
    // fourth with one of the variant digits 8, 9, A or B.
    EXPECT_TRUE(std::regex_match(
        session, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}")));
    EXPECT_EQ(envelope.tags.at("ai.cloud.role"), "Keystrel.Linux");
    EXPECT_EQ(envelope.data.baseData.properties,
              (TelemetryProperties{{"Platform", "mine"}, {"SessionId", session}}));
    // An exact match needs a clock that stands still. The milliseconds are padded to three digits,
    // so 42 is written as 042.
    EXPECT_EQ(envelope.time, "2024-03-01T09:05:07.042Z");
}

TEST_F(TelemetryRecording, SetUserTagsLaterItemsAndMergesRedactedProperties) {
    telemetry->setUser("u1",
                       {{"Plan", "pro"}, {"Email", "ann@example.org"}, {"Note", "mail ann@example.org"}});
    // The second call merges into the first: "Plan" is overwritten, while "Note" stays although it
    // is not passed again. The id is replaced and fills both user tags.
    telemetry->setUser("u2", {{"Plan", "free"}});
    telemetry->track(Envelope::EventKind{"E", {}});
    auto envelope = onlyQueued();
    EXPECT_EQ(envelope.tags.at("ai.user.id"), "u2");
    EXPECT_EQ(envelope.tags.at("ai.user.authUserId"), "u2");
    auto properties = *envelope.data.baseData.properties;
    EXPECT_EQ(properties.at("Plan"), "free");
    // The address is hidden inside the value, whereas a property whose key is "Email" is removed
    // altogether.
    EXPECT_EQ(properties.at("Note"), "mail [email]");
    EXPECT_FALSE(properties.contains("Email"));
}

TEST_F(TelemetryRecording, SetUserMayRunBesideRecording) {
    std::thread recorder([&] {
        for (int i = 0; i < 200; ++i) {
            telemetry->track(Envelope::EventKind{"E", {}});
        }
    });
    for (int i = 0; i < 200; ++i) {
        auto number = std::to_string(i);
        telemetry->setUser(number, {{"Plan", number}});
    }
    recorder.join();
    // 200 items fit into the queue, so a smaller count would mean that one was lost between the
    // two threads.
    EXPECT_EQ(telemetry->queuedEnvelopes().size(), 200u);
}

class TelemetryMaking : public ::testing::Test {
protected:
    std::filesystem::path writeSecrets(const std::string& contents) {
        auto file = folder.path() / "Secrets.json";
        std::ofstream(file) << contents;
        return file;
    }

    testing::TemporaryFolder folder;
    std::shared_ptr<InMemoryPreferences> preferences = std::make_shared<InMemoryPreferences>();
};

TEST_F(TelemetryMaking, IsInertWithoutAUsableConnectionString) {
    for (const auto& secrets :
         {std::optional<std::filesystem::path>{}, std::optional(writeSecrets("not json")),
          std::optional(writeSecrets(R"({"ApplicationInsightsConnectionString": 5})")),
          std::optional(
              writeSecrets(R"({"ApplicationInsightsConnectionString": "InstrumentationKey=nope"})"))}) {
        auto telemetry = Telemetry::make(Secrets::read(secrets), preferences, {}, folder.path());
        telemetry->track(Envelope::EventKind{"E", {}});
        telemetry->trackPageView("MainPage", *preferences);
        telemetry->persistPending();
        EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
        // An inert object does not store the page either, unlike a working one with sharing
        // switched off.
        EXPECT_FALSE(preferences->stringValue("telemetry.lastPage"));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "Keystrel"));
    }
}

TEST_F(TelemetryMaking, RecordsWithAConnectionStringUnlessSharingIsSwitchedOff) {
    auto secrets = writeSecrets(
        R"({"ApplicationInsightsConnectionString": "InstrumentationKey=0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8"})");
    // The two parts of the version are joined as "1.0 (7)" in the tag checked below.
    auto telemetry = Telemetry::make(Secrets::read(secrets), preferences, {"1.0", "7"}, folder.path());
    telemetry->track(Envelope::EventKind{"E", {}});
    auto queued = telemetry->queuedEnvelopes();
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].iKey, "0f3c2a1b-4d5e-6f70-8192-a3b4c5d6e7f8");
    EXPECT_EQ(queued[0].tags.at("ai.application.ver"), "1.0 (7)");
    EXPECT_EQ(queued[0].data.baseData.properties->at("Platform"), "Linux");

    telemetry->persistPending();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Keystrel" / "Telemetry" / "pending.json"));

    // A string is not a boolean, so this value does not switch sharing off and the event is
    // recorded.
    preferences->setValue("settings.shareUsageData", "no");
    telemetry->track(Envelope::EventKind{"E", {}});
    // The count is 2 because persisting wrote the first event to the file without taking it out of
    // the queue.
    EXPECT_EQ(telemetry->queuedEnvelopes().size(), 2u);
    preferences->setValue("settings.shareUsageData", false);
    telemetry->track(Envelope::EventKind{"E", {}});
    // The boolean false does count: the next track() drops its own event and clears the two queued
    // ones.
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
}

TEST(TelemetryShared, IsInertUntilReplaced) {
    // Must be fetched before setShared(), which changes the instance for the rest of the process.
    auto inert = Telemetry::shared();
    inert->track(Envelope::EventKind{"E", {}});
    EXPECT_TRUE(inert->queuedEnvelopes().empty());
    auto replacement = Telemetry::make(Secrets{}, nullptr, {}, std::nullopt);
    Telemetry::setShared(replacement);
    EXPECT_EQ(Telemetry::shared(), replacement);
}

} // namespace
} // namespace keystrel
