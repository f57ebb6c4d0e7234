#include "ShellTestSupport.h"
#include "app/support/QSettingsPreferences.h"
#include "data/AppDatabase.h"
#include "support/PrivateBus.h"
#include "telemetry/TelemetryEnvelope.h"
#include "telemetry/TelemetryEnvelopeBuilder.h"
#include "telemetry/TelemetryTestSupport.h"
#include "tools/fake-service/FakeService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <arpa/inet.h>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

std::string fileContents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keystrel itself, in user folders of its own, drawing offscreen.
class LaunchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication(); }

    void SetUp() override {
        for (const char* name : {"data", "config", "runtime"}) {
            std::filesystem::create_directories(folder.path() / name);
        }
        std::filesystem::permissions(folder.path() / "runtime", std::filesystem::perms::owner_all);
        environment.insert(QStringLiteral("HOME"), path(""));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("KEYSTREL_UNDER_TEST"));
    }

    [[nodiscard]] QString path(const char* name) const {
        return QString::fromStdString((folder.path() / name).string());
    }

    // A sanitized app's leak check follows allocations into Qt's libraries, which keep no frame pointers,
    // with the slow unwinder, so that it reaches the frames tests/lsan.supp names. It makes the app several
    // times slower, so it is for launches that run to their first frame and end; a build without the
    // sanitizers reads no such option.
    void followLeaksIntoQt() {
        QStringList leakOptions{QStringLiteral("fast_unwind_on_malloc=0")};
        if (const QString given = environment.value(QStringLiteral("LSAN_OPTIONS")); !given.isEmpty()) {
            leakOptions.prepend(given);
        }
        environment.insert(QStringLiteral("LSAN_OPTIONS"), leakOptions.join(u':'));
    }

    void start() {
        process.setProcessEnvironment(environment);
        process.setProgram(QStringLiteral(KEYSTREL_APP));
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        ASSERT_TRUE(process.waitForStarted(10'000));
    }

    // Runs until the first frame is shown, which makes the probe quit.
    void runToFirstFrame() {
        const QString probe = path("probe.txt");
        std::ofstream(probe.toStdString()).flush();
        environment.insert(QStringLiteral("KEYSTREL_STARTUP_PROBE"), probe);
        followLeaksIntoQt();
        start();
        ASSERT_TRUE(process.waitForFinished(60'000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        EXPECT_NE(fileContents(probe.toStdString()).find("frame "), std::string::npos);
    }

    testing::TemporaryFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
};

TEST_F(LaunchTest, UnderTestTheUsersDatabaseStaysAsItWas) {
    const auto database = folder.path() / "data" / "Keystrel" / "keystrel.sqlite";
    {
        qputenv("XDG_DATA_HOME", path("data").toUtf8());
        auto opened = AppDatabase::open("keystrel");
        qunsetenv("XDG_DATA_HOME");
    }
    const std::string before = fileContents(database);
    const auto written = std::filesystem::last_write_time(database);
    ASSERT_FALSE(before.empty());

    environment.insert(QStringLiteral("KEYSTREL_UNDER_TEST"), QStringLiteral("1"));
    runToFirstFrame();
    EXPECT_EQ(fileContents(database), before);
    EXPECT_EQ(std::filesystem::last_write_time(database), written);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "data" / "Keystrel" / "Telemetry"));
}

TEST_F(LaunchTest, AnUnopenableDatabaseStillStarts) {
    std::filesystem::create_directories(folder.path() / "data" / "Keystrel" / "keystrel.sqlite");
    runToFirstFrame();
}

TEST_F(LaunchTest, ASecondLaunchLeavesTheFirstRunning) {
    followLeaksIntoQt();
    start();
    ASSERT_TRUE(testing::runEventsUntil(
        [&] { return std::filesystem::exists(folder.path() / "runtime" / "keystrel.lock"); }, 30s));
    // Give the first one its claim before the second asks.
    std::this_thread::sleep_for(300ms);
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(KEYSTREL_APP), {});
    ASSERT_TRUE(second.waitForFinished(30'000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(process.state(), QProcess::Running);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

// With no runtime folder, a lock in the shared temporary folder would let any user keep Keystrel from
// starting by holding it: the lock lives in a folder of the user's alone, and what a lock file holds is never
// read.
TEST_F(LaunchTest, ALockAnotherUserCouldHoldDoesNotKeepKeystrelFromStarting) {
    const auto shared = folder.path() / "tmp";
    std::filesystem::create_directories(shared);
    // Where Qt would make the runtime folder, something else is in the way.
    std::ofstream(shared / ("runtime-" + std::string(getpwuid(geteuid())->pw_name))) << "not a folder";
    const int held = ::open((shared / "keystrel.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    const auto own = folder.path() / "cache" / "Keystrel";
    std::filesystem::create_directories(own);
    std::ofstream(own / "keystrel.lock") << std::string(std::size_t{8} << 20U, 'x');
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(shared.string()));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
    runToFirstFrame();
    ::close(held);
    EXPECT_EQ(std::filesystem::status(own).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

TEST_F(LaunchTest, ASecondLaunchOnTheSessionBusBringsTheFirstToTheFront) {
    testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    auto observer = bus.connect(QStringLiteral("observer"));
    followLeaksIntoQt();
    start();
    ASSERT_TRUE(testing::runEventsUntil(
        [&] {
            return observer.interface()->isServiceRegistered(QStringLiteral("com.keystrel.Keystrel")).value();
        },
        30s));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(QStringLiteral(KEYSTREL_APP), {});
    ASSERT_TRUE(second.waitForFinished(30'000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(process.state(), QProcess::Running);
    // The call a second launch makes, answered by the first (a method it does not offer is an error), with
    // a token that cannot be one, which is dropped.
    auto activate = QDBusMessage::createMethodCall(
        QStringLiteral("com.keystrel.Keystrel"), QStringLiteral("/com/keystrel/Keystrel"),
        QStringLiteral("com.keystrel.Keystrel"), QStringLiteral("Activate"));
    activate << QVariantMap{{QStringLiteral("activation-token"), QStringLiteral("two\nlines")}};
    const auto reply = observer.call(activate);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(30'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(LaunchTest, HelpAndVersionPrintAndEndBeforeAnythingStarts) {
    // No display: a window system reached would end the program with an error.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    struct Case {
        const char* argument;
        const char* printed;
        const char* notPrinted;
    };
    for (const auto& [argument, printed, notPrinted] :
         {Case{"--help", "--version", "--platform"}, Case{"--version", "keystrel 0.", "--help"},
          Case{"-h", "--help-all", "--display"}, Case{"--help-all", "--platform <name[:options]>", "Unknown"},
          Case{"-help-all", "--display <display>", "Unknown"}}) {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(KEYSTREL_APP), {QString::fromLatin1(argument)});
        ASSERT_TRUE(run.waitForFinished(30'000)) << argument;
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << argument;
        EXPECT_EQ(run.exitCode(), 0) << argument;
        const QByteArray output = run.readAllStandardOutput();
        EXPECT_TRUE(output.contains(printed)) << argument;
        EXPECT_FALSE(output.contains(notPrinted)) << argument;
    }
    for (const char* name : {"data", "config", "runtime"}) {
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / name)) << name << " holds a file";
    }
}

TEST_F(LaunchTest, AnUnknownOptionIsRefusedBeforeAnythingStarts) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const auto& [arguments, error] :
         {std::pair{QStringList{QStringLiteral("--bogus")}, "Unknown option 'bogus'."},
          std::pair{QStringList{QStringLiteral("-bogus")}, "Unknown option 'bogus'."},
          std::pair{QStringList{QStringLiteral("--help"), QStringLiteral("--verison")},
                    "Unknown option 'verison'."},
          std::pair{QStringList{QStringLiteral("-platform")}, "Missing value after '-platform'."}}) {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(QStringLiteral(KEYSTREL_APP), arguments);
        ASSERT_TRUE(run.waitForFinished(30'000)) << error;
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << error;
        EXPECT_EQ(run.exitCode(), 1) << error;
        const QByteArray errors = run.readAllStandardError();
        EXPECT_TRUE(errors.startsWith(error)) << errors.toStdString();
        EXPECT_TRUE(errors.contains("Usage: ") && errors.contains("keystrel [options]"))
            << errors.toStdString();
        EXPECT_TRUE(run.readAllStandardOutput().isEmpty()) << error;
    }
    for (const char* name : {"data", "config", "runtime"}) {
        EXPECT_TRUE(std::filesystem::is_empty(folder.path() / name)) << name << " holds a file";
    }
}

TEST_F(LaunchTest, QtsOwnOptionsReachTheWindowSystem) {
    // The platform comes from the command line alone, where no other one would start.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("KEYSTREL_UNDER_TEST"), QStringLiteral("1"));
    process.setArguments({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                          QStringLiteral("--reverse"), QStringLiteral("-qwindowtitle"),
                          QStringLiteral("Keystrel")});
    runToFirstFrame();
}

TEST_F(LaunchTest, ACopyOutOfItsPrefixReadsNoResourcesOfTheBuild) {
    const auto copy = folder.path() / "elsewhere" / "keystrel";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(KEYSTREL_APP, copy);
    const QString probe = path("probe.txt");
    std::ofstream(probe.toStdString()).flush();
    environment.insert(QStringLiteral("KEYSTREL_STARTUP_PROBE"), probe);
    environment.insert(QStringLiteral("KEYSTREL_UNDER_TEST"), QStringLiteral("1"));
    followLeaksIntoQt();
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(copy.string()), {});
    ASSERT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().contains("Reading the built-in texts failed"))
        << "the copy found the built-in texts of the build folder";
}

// A probe that names no file yet is made as the user's own; one that cannot be opened is named on standard
// error. Either way the start quits after its first frame, as whoever set the variable waits for it to.
TEST_F(LaunchTest, AStartupProbeThatIsNotThereIsMadeOrNamedAndTheStartStillQuits) {
    struct Case {
        const char* probe;
        bool made;
    };
    followLeaksIntoQt();
    for (const Case& given : {Case{"new-probe.txt", true}, Case{"no-such-folder/probe.txt", false}}) {
        QProcess run;
        QProcessEnvironment probed = environment;
        probed.insert(QStringLiteral("KEYSTREL_STARTUP_PROBE"), path(given.probe));
        probed.insert(QStringLiteral("KEYSTREL_UNDER_TEST"), QStringLiteral("1"));
        run.setProcessEnvironment(probed);
        run.start(QStringLiteral(KEYSTREL_APP), {});
        ASSERT_TRUE(run.waitForFinished(60'000)) << given.probe;
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << given.probe;
        EXPECT_EQ(run.exitCode(), 0) << given.probe;
        const auto file = folder.path() / given.probe;
        if (given.made) {
            EXPECT_NE(fileContents(file).find("frame "), std::string::npos);
            EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        } else {
            EXPECT_FALSE(std::filesystem::exists(file));
            EXPECT_TRUE(run.readAllStandardError().contains("was not opened")) << given.probe;
        }
    }
}

// Accepts connections on the loopback interface and never answers them, as a stuck server would.
class SilentServer {
public:
    SilentServer() {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        for (int descriptor : accepted_) {
            close(descriptor);
        }
        close(listener_);
    }
    [[nodiscard]] int port() const { return port_; }
    bool waitForConnection(std::chrono::milliseconds limit) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(limit.count())) != 1) {
            return false;
        }
        accepted_.push_back(accept(listener_, nullptr, nullptr));
        return true;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> accepted_;
};

TEST_F(LaunchTest, SIGTERMDuringAStuckUploadQuitsAndKeepsTheBatch) {
    SilentServer server;
    const auto secrets = folder.path() / "config" / "Keystrel" / "Secrets.json";
    std::filesystem::create_directories(secrets.parent_path());
    std::ofstream(secrets) << R"({"ApplicationInsightsConnectionString": "InstrumentationKey=)"
                           << testing::testConnection.instrumentationKey
                           << ";IngestionEndpoint=https://127.0.0.1:" << server.port() << R"(/"})";
    const auto pending = folder.path() / "data" / "Keystrel" / "Telemetry" / "pending.json";
    std::filesystem::create_directories(pending.parent_path());
    std::vector<TelemetryEnvelope> kept;
    for (const char* name : {"SessionCompleted", "ThemeChanged"}) {
        kept.push_back(buildTelemetryEnvelope(TelemetryEnvelope::EventKind{name, {}},
                                              testing::testConnection.instrumentationKey,
                                              testing::fixedTime(), {}, {}));
    }
    std::ofstream(pending) << encodeTelemetryEnvelopes(kept);

    start();
    // The kept batch is read back and its upload hangs on the silent server.
    ASSERT_TRUE(server.waitForConnection(30s));
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    ASSERT_TRUE(std::filesystem::exists(pending));
    // Ahead of what this launch recorded itself (the first page view).
    auto written = decodeTelemetryEnvelopes(fileContents(pending));
    ASSERT_GE(written.size(), kept.size());
    written.resize(kept.size());
    EXPECT_EQ(written, kept);
}

// Holds every request but the sign-in ones until released, as a service that stopped answering would.
class StalledService {
public:
    StalledService() {
        service_.addEndpoint([this](const testing::RecordedRequest& request) {
            if (request.path.starts_with("api/v2/auth/")) {
                return std::optional<testing::FakeService::Answer>();
            }
            std::unique_lock guard(mutex_);
            ++held_;
            changed_.notify_all();
            changed_.wait(guard, [this] { return released_; });
            return std::optional(testing::FakeService::refusal(503, "released"));
        });
    }
    ~StalledService() { release(); }
    StalledService(const StalledService&) = delete;
    StalledService& operator=(const StalledService&) = delete;

    [[nodiscard]] const testing::FakeService& service() const { return service_; }
    bool waitForHeld(std::size_t count) {
        std::unique_lock guard(mutex_);
        return changed_.wait_for(guard, 30s, [&] { return held_ >= count; });
    }
    void release() {
        {
            std::scoped_lock guard(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t held_ = 0;
    bool released_ = false;
    // Last, so that it stops, releasing its threads, before what they wait on goes.
    testing::FakeService service_;
};

// A service that never answers holds up no quit: the requests in flight once the guest is registered (home,
// the notices, the sync) end when the application quits, well before their own timeouts.
TEST_F(LaunchTest, QuittingWhileTheServiceNeverAnswersEndsAtOnce) {
    StalledService stalled;
    const auto authorities = folder.path() / "service.pem";
    std::ofstream(authorities) << stalled.service().certificatePem();
    environment.insert(QStringLiteral("KEYSTREL_SERVICE_URL"),
                       QString::fromStdString(stalled.service().baseURL()));
    environment.insert(QStringLiteral("KEYSTREL_SERVICE_CA"), QString::fromStdString(authorities.string()));
    start();
    ASSERT_TRUE(stalled.waitForHeld(3));
    const auto asked = std::chrono::steady_clock::now();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(10'000);
    const auto waited = std::chrono::steady_clock::now() - asked;
    stalled.release();
    ASSERT_TRUE(ended || process.waitForFinished(30'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_LT(waited, 2s) << "quitting waited for the requests in flight";
}

// A display server of the test's own, for real X key events.
class XvfbDisplay {
public:
    XvfbDisplay() {
        for (number_ = 160; number_ < 260; ++number_) {
            if (!std::filesystem::exists(
                    std::string("/tmp/.X").append(std::to_string(number_)).append("-lock"))) {
                break;
            }
        }
        server_.start(QStringLiteral("Xvfb"),
                      {name(), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1300x840x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        server_.waitForStarted();
        std::this_thread::sleep_for(800ms);
    }
    ~XvfbDisplay() {
        server_.terminate();
        server_.waitForFinished();
    }
    [[nodiscard]] QString name() const { return QStringLiteral(":%1").arg(number_); }

    // Sends the keys to the focused window, as someone at the keyboard would.
    void press(const QString& keys) const {
        QProcess xdotool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), name());
        xdotool.setProcessEnvironment(environment);
        xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
        xdotool.waitForFinished();
    }

private:
    int number_ = 160;
    QProcess server_;
};

TEST_F(LaunchTest, MenuShortcutsReachTheWindowFromThePracticeScreen) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    XvfbDisplay display;
    // Telemetry that records page views (its uploads fail at once), which leave the last page in the
    // settings.
    const auto config = folder.path() / "config" / "Keystrel";
    std::filesystem::create_directories(config);
    std::ofstream(config / "Secrets.json")
        << R"({"ApplicationInsightsConnectionString": "InstrumentationKey=)"
        << testing::testConnection.instrumentationKey << R"(;IngestionEndpoint=https://127.0.0.1:1/"})";
    std::ofstream(config / "Keystrel.conf") << "[General]\nwelcome.tourSeen=true\n";
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    start();

    const QString settingsFile = QString::fromStdString((config / "Keystrel.conf").string());
    auto lastPage = [&] { return QSettingsPreferences(settingsFile).stringValue("telemetry.lastPage"); };
    ASSERT_TRUE(testing::runEventsUntil([&] { return lastPage() == "MenuPage"; }));
    // The practice page takes the keyboard focus into its typing field.
    display.press(QStringLiteral("ctrl+2"));
    ASSERT_TRUE(testing::runEventsUntil([&] { return lastPage() == "MainPage"; }));
    const std::vector<std::pair<QString, std::string>> shortcuts{
        {QStringLiteral("ctrl+l"), "LeaderboardPage"},       {QStringLiteral("ctrl+p"), "MainPage"},
        {QStringLiteral("ctrl+s"), "AlbumsStorePageViewed"}, {QStringLiteral("ctrl+2"), "MainPage"},
        {QStringLiteral("ctrl+5"), "MyAchievementsPage"},    {QStringLiteral("ctrl+comma"), "SettingsPage"},
    };
    for (const auto& [keys, page] : shortcuts) {
        display.press(keys);
        EXPECT_TRUE(testing::runEventsUntil([&] { return lastPage() == page; })) << keys.toStdString();
    }
    // Beneath the open settings the menus stand still; once they are closed, they act again.
    display.press(QStringLiteral("ctrl+l"));
    EXPECT_FALSE(
        testing::runEventsUntil([&] { return lastPage() == "LeaderboardPage"; }, std::chrono::seconds(1)));
    display.press(QStringLiteral("Escape"));
    display.press(QStringLiteral("ctrl+t"));
    EXPECT_TRUE(testing::runEventsUntil([&] { return lastPage() == "CustomTextsPage"; }));
    // The shortcuts window, closed with Escape, gives the keyboard back with no window manager to do it
    // (first the new text's editor closes).
    display.press(QStringLiteral("Escape"));
    std::this_thread::sleep_for(500ms);
    display.press(QStringLiteral("ctrl+slash"));
    std::this_thread::sleep_for(1s);
    display.press(QStringLiteral("Escape"));
    std::this_thread::sleep_for(500ms);
    display.press(QStringLiteral("ctrl+l"));
    EXPECT_TRUE(testing::runEventsUntil([&] { return lastPage() == "LeaderboardPage"; }));
    process.terminate();
    ASSERT_TRUE(process.waitForFinished(10'000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

} // namespace
} // namespace keystrel
