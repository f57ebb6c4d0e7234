/*
 * Checks that a crash leaves a marker file which the next start turns into one AppCrashed event.
 * arm() prepares an empty marker, a fatal signal puts its number there, and reportPreviousCrash()
 * of a later reporter reads it, queues the event and removes the file. Reporting has to come
 * before arming, because arming empties the marker. Some tests write the marker by hand, while the
 * last ones really crash a child process.
 */
#include "TelemetryTestSupport.h"
#include "telemetry/CrashReporter.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace keystrel {
namespace {

using Envelope = TelemetryEnvelope;

class CrashMarker : public testing::TelemetryFixture {
protected:
    std::filesystem::path markerFile() const { return folder.path() / "Keystrel" / "Telemetry" / "crashed"; }

    // Each call stands for a new start of the application: a fresh reporter over the same marker,
    // telemetry and preferences.
    CrashReporter makeReporter() { return CrashReporter(telemetry, markerFile(), preferences, log.log()); }

    void writeMarker(const std::string& bytes) {
        std::filesystem::create_directories(markerFile().parent_path());
        // Opening replaces earlier content, and the temporary stream closes at the end of the
        // statement, so the bytes are in the file before a reporter looks.
        std::ofstream(markerFile(), std::ios::binary) << bytes;
    }

    std::vector<TelemetryProperties> crashReports() const {
        std::vector<TelemetryProperties> reports;
        for (const auto& envelope : telemetry->queuedEnvelopes()) {
            EXPECT_EQ(envelope.data.baseData.name, "AppCrashed");
            // A copy, so that operator[] may add a missing property; one that was not sent reads
            // as an empty text.
            auto properties = envelope.data.baseData.properties.value_or(TelemetryProperties{});
            reports.push_back({{"Signal", properties["Signal"]}, {"LastPage", properties["LastPage"]}});
        }
        return reports;
    }

    std::shared_ptr<Telemetry> telemetry = makeTelemetry();
    std::shared_ptr<InMemoryPreferences> preferences = std::make_shared<InMemoryPreferences>();
};

TEST_F(CrashMarker, TheFirstByteNamesTheSignalOfTheReport) {
    // Only the first byte counts, whether two more follow it or the marker is 64 MiB long. The
    // byte 0xC8 must be read as unsigned: it is 200, but would be -56 as a signed char. Numbers
    // without a name are reported as "signal" and the number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\x0B", "SIGSEGV"},
        {"\x09", "SIGKILL"},
        {"\x07", "SIGBUS"},
        {"\x06\x0B\x0B", "SIGABRT"},
        {"\x0A", "signal 10"},
        {"\xC8", "signal 200"},
        {std::string(std::size_t{64} << 20U, '\x0B'), "SIGSEGV"}};
    for (const auto& [bytes, name] : cases) {
        writeMarker(bytes);
        makeReporter().reportPreviousCrash();
        EXPECT_FALSE(std::filesystem::exists(markerFile()));
        ASSERT_EQ(crashReports().size(), 1u);
        EXPECT_EQ(crashReports()[0].at("Signal"), name);
        // Empties the queue, so that the next case again finds exactly one report.
        telemetry->discardPending();
    }
}

TEST_F(CrashMarker, TheReportNamesTheLastPageShown) {
    writeMarker("\x0B");
    makeReporter().reportPreviousCrash();
    // Stored only after the first report, which therefore has an empty page. Both reports stay
    // queued and are compared in order.
    preferences->setValue("telemetry.lastPage", std::string("PracticePage"));
    writeMarker("\x0B");
    makeReporter().reportPreviousCrash();
    EXPECT_EQ(crashReports(),
              (std::vector<TelemetryProperties>{{{"Signal", "SIGSEGV"}, {"LastPage", ""}},
                                                {{"Signal", "SIGSEGV"}, {"LastPage", "PracticePage"}}}));
}

TEST_F(CrashMarker, AnEmptyOrMissingMarkerReportsNothing) {
    makeReporter().reportPreviousCrash();
    // An empty marker is what arming leaves behind, so it means that no signal was caught. It
    // stays in place, unlike one that was reported.
    writeMarker("");
    makeReporter().reportPreviousCrash();
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    EXPECT_TRUE(std::filesystem::exists(markerFile()));
}

TEST_F(CrashMarker, ArmingLeavesAnEmptyPrivateMarker) {
    writeMarker("\x0B");
    std::filesystem::permissions(markerFile(), std::filesystem::perms::all);
    auto reporter = makeReporter();
    reporter.reportPreviousCrash();
    // The file exists again with content and wide permissions, so arm() has to empty and restrict
    // it; a mode given only at creation would not change it.
    writeMarker("left over");
    std::filesystem::permissions(markerFile(), std::filesystem::perms::all);
    reporter.arm();
    struct stat status {};
    ASSERT_EQ(stat(markerFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 0);
    // The mask drops the file type bits, leaving read and write for the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// What could not be made is named: the marker's folder, or the marker in a folder that is there.
TEST_F(CrashMarker, AMarkerThatCannotBeOpenedIsLoggedWithWhatFailed) {
    std::filesystem::create_directories(folder.path() / "Keystrel");
    std::ofstream(folder.path() / "Keystrel" / "Telemetry") << "a file where the folder belongs";
    makeReporter().arm();
    std::filesystem::remove(folder.path() / "Keystrel" / "Telemetry");
    // Now the folder can be made, but a directory sits at the marker's own path, so the opening
    // itself fails. arm() logs both failures and returns.
    std::filesystem::create_directories(markerFile());
    makeReporter().arm();
    EXPECT_EQ(log.lines(),
              (std::vector<testing::LogLine>{
                  {TelemetryLog::Level::error, "Opening the crash marker failed: its folder " +
                                                   markerFile().parent_path().string() +
                                                   " could not be made: Not a directory"},
                  {TelemetryLog::Level::error, "Opening the crash marker failed: Is a directory"},
              }));
}

TEST_F(CrashMarker, IsHandledEvenWhenTelemetryIsInert) {
    writeMarker("\x0B");
    // Nothing can be sent from here, yet the marker is removed, so it cannot be reported as a
    // fresh crash by a later start.
    CrashReporter reporter(Telemetry::make(Secrets{}, nullptr, {}, std::nullopt), markerFile(), preferences);
    reporter.reportPreviousCrash();
    EXPECT_FALSE(std::filesystem::exists(markerFile()));
}

// Volatile, so the compiler must allow for the recursion ending and cannot treat it as endless.
volatile bool keepRecursing = true;

// The volatile array makes each level use at least 1024 bytes, and the addition after the call
// keeps it from becoming a loop. A stack of 8 MiB, for example, is full before 8192 levels.
[[gnu::noinline]] int overflowTheStack(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (!keepRecursing) {
        return frame[0];
    }
    return overflowTheStack(depth + 1) + frame[0];
}

// A page that may not be touched: writing to it is a real fault, not undefined behaviour that a sanitizer
// stops.
void writeToAForbiddenPage() {
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
}

void overflow() {
    static_cast<void>(overflowTheStack(0));
}

struct CrashCase {
    const char* label;
    void (*crash)();
    int signal;
    const char* name;
};

class RealCrash : public CrashMarker, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(RealCrash, LeavesAMarkerThatTheNextStartReportsOnce) {
    const auto& crash = GetParam();
    // The block runs in a child process, so its memory is lost and only the marker file reaches
    // the parent. The child must still die of the original signal after the marker is written.
    EXPECT_EXIT(
        {
            makeReporter().arm();
            crash.crash();
        },
        ::testing::KilledBySignal(crash.signal), "");
    auto reporter = makeReporter();
    reporter.reportPreviousCrash();
    // Arms again after reporting, so the third reporter finds an empty marker and adds no second
    // report.
    reporter.arm();
    makeReporter().reportPreviousCrash();
    EXPECT_EQ(crashReports(), (std::vector<TelemetryProperties>{{{"Signal", crash.name}, {"LastPage", ""}}}));
}

// The overflow case needs a signal handler with a stack of its own, since the normal one is full.
// The labels become test names, which may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Signals, RealCrash,
                         ::testing::Values(CrashCase{"ForbiddenWrite", writeToAForbiddenPage, SIGSEGV,
                                                     "SIGSEGV"},
                                           CrashCase{"StackOverflow", overflow, SIGSEGV, "SIGSEGV"},
                                           CrashCase{"Abort", std::abort, SIGABRT, "SIGABRT"}),
                         [](const auto& info) { return info.param.label; });

} // namespace
} // namespace keystrel
