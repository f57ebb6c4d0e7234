/*
 * Runs the real application with `--remind` as a child process on a private D-Bus bus and checks
 * what it shows, when it ends and whom a click reaches. The test process plays the notification
 * server and, where a test wants one, the Keystrel that already runs. Both answer from this
 * thread's event loop, so the child gets its replies only while the test runs events. A test
 * stores the reminder first, then starts the child, waits for the notification, sends the server's
 * signals and expects a normal exit with code 0.
 */
#include "ShellTestSupport.h"
#include "app/support/QSettingsPreferences.h"
#include "data/db/Date.h"
#include "support/PrivateBus.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <csignal>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

// The desktop's notification service, on a connection of its own to the test's bus.
class Notifications final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown {
        QString application;
        QString summary;
        QString body;
        QStringList actions;
    };

    explicit Notifications(testing::PrivateBus& bus)
        : connection_(bus.connect(QStringLiteral("notifications"))) {
        // Exported before the name is claimed, so whoever finds the name on the bus also finds its
        // slots.
        connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots);
        registered = connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    // False when the bus did not grant the name; the constructor itself reports nothing, so a test
    // has to look here.
    bool registered = false;
    // Grows by one with each Notify call, in order of arrival; its size also yields the ids handed
    // out.
    std::vector<Shown> shown;

    // What the server announces: the token for the click's window, the click, or the close of `id`.
    void announce(const QString& signalName, const QVariantList& arguments) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                 QStringLiteral("org.freedesktop.Notifications"), signalName);
        signal.setArguments(arguments);
        // Sent over the connection that claimed the service name, so the signal's sender is the
        // owner of that name.
        connection_.send(signal);
    }

public slots:
    // QtDBus finds the slot by its name and parameter types, which here form the signature
    // susssasa{sv}i of the desktop notification interface. Changing a type, even of an unnamed
    // parameter, would leave the child's call without a match.
    uint Notify(const QString& application, uint, const QString&, const QString& summary, const QString& body,
                const QStringList& actions, const QVariantMap&, int) {
        shown.push_back({application, summary, body, actions});
        // The size is read after the push, so the first notification gets 1 + 60 = 61, the id the
        // tests use in their signals. Small ids such as 5 thereby belong to nobody here.
        return static_cast<uint>(shown.size()) + 60;
    }
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("actions")}; }
    // QtDBus sends the return value first and then the reference parameters in their order, so the
    // reply carries four strings: name, vendor, version and protocol version.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion) {
        vendor = QStringLiteral("Keystrel tests");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("notifications");
    }

private:
    QDBusConnection connection_;
};

// A Keystrel that runs: it holds the instance's name and keeps the actions asked of it.
class RunningKeystrel final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.keystrel.Keystrel")

public:
    explicit RunningKeystrel(testing::PrivateBus& bus)
        : connection_(bus.connect(QStringLiteral("instance"))) {
        connection_.registerObject(QStringLiteral("/com/keystrel/Keystrel"), this,
                                   QDBusConnection::ExportAllSlots);
        // Owning this name is what makes a Keystrel count as running, both for the child and for
        // keystrelRuns().
        registered = connection_.registerService(QStringLiteral("com.keystrel.Keystrel"));
    }

    bool registered = false;
    // The action's name with the activation token that came along; the token is empty when the
    // caller sent none.
    std::vector<std::pair<QString, QString>> actions;

public slots:
    // Present so that a plain activation gets a reply, yet it leaves `actions` untouched and
    // cannot pass for a click.
    void Activate(const QVariantMap&) {}
    void ActivateAction(const QString& action, const QVariantList&, const QVariantMap& platformData) {
        actions.emplace_back(action, platformData.value(QStringLiteral("activation-token")).toString());
    }

private:
    QDBusConnection connection_;
};

// `keystrel --remind` as the desktop's timer starts it, in folders of its own and on the test's bus.
class ReminderLaunchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication(); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no child starts without a
        // bus of its own.
        ASSERT_FALSE(bus.address().isEmpty());
        for (const char* name : {"data", "config", "runtime"}) {
            std::filesystem::create_directories(folder.path() / name);
        }
        // The XDG base directory specification wants the runtime folder open to its owner alone,
        // whereas create_directories follows the umask.
        std::filesystem::permissions(folder.path() / "runtime", std::filesystem::perms::owner_all);
        // These settings go into the copy handed to the child; the environment of the test process
        // stays as it is.
        environment.insert(QStringLiteral("HOME"), path(""));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("runtime"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        // Variables that the test run itself may carry must not reach the child; INVOCATION_ID,
        // for one, is set by systemd for the processes of its units.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("KEYSTREL_UNDER_TEST"));
        environment.remove(QStringLiteral("INVOCATION_ID"));
        ASSERT_TRUE(observer.isConnected());
    }

    [[nodiscard]] QString path(const char* name) const {
        return QString::fromStdString((folder.path() / name).string());
    }

    // What Keystrel stored when it scheduled the reminder.
    void storeReminder(Date due, bool remindersOn = true) const {
        // The file lies under the folder given to the child as XDG_CONFIG_HOME, so both processes
        // mean the same settings. The reminder itself is stored as JSON text under a single key.
        QSettingsPreferences preferences(path("config") + QStringLiteral("/Keystrel/Keystrel.conf"));
        preferences.setValue("settings.reminders", remindersOn);
        preferences.setValue(
            "reminders.pending",
            nlohmann::json{{"due", dateText(due)}, {"title", "Warm Up"}, {"body", "Ten minutes & done"}}
                .dump());
        // The child reads the file from another process, so the values have to be written before
        // it starts.
        preferences.waitForWrites();
    }

    // The assertion leaves only this helper, not the calling test; after a failed start the test
    // goes on and fails at its next wait too.
    void startReminder() {
        reminder.setProcessEnvironment(environment);
        // The child's error output appears among the test's own, which helps when it ends early.
        reminder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reminder.start(QStringLiteral(KEYSTREL_APP), {QStringLiteral("--remind")});
        ASSERT_TRUE(reminder.waitForStarted(10'000));
    }

    void expectEnds() {
        // Events run during the wait because the child may still be calling the objects of this
        // process; a blocking wait would leave those calls unanswered.
        ASSERT_TRUE(testing::runEventsUntil([&] { return reminder.state() == QProcess::NotRunning; }, 30s));
        EXPECT_EQ(reminder.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reminder.exitCode(), 0);
    }

    [[nodiscard]] bool keystrelRuns() {
        return observer.interface()->isServiceRegistered(QStringLiteral("com.keystrel.Keystrel")).value();
    }

    // The order matters: `observer` is made from `bus`, so the bus comes first. Members go in
    // reverse, so `reminder` is destroyed first, and QProcess kills a child that still runs before
    // its bus and folders disappear.
    testing::TemporaryFolder folder;
    testing::PrivateBus bus;
    QDBusConnection observer = bus.connect(QStringLiteral("observer"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess reminder;
};

TEST_F(ReminderLaunchTest, ADueReminderShowsUntilItIsClosed) {
    Notifications notifications(bus);
    ASSERT_TRUE(notifications.registered);
    storeReminder(systemNow() - 1min);
    startReminder();
    ASSERT_TRUE(testing::runEventsUntil([&] { return !notifications.shown.empty(); }, 30s));
    // Refers into the vector, so it holds only until another Notify call makes the vector grow.
    const auto& shown = notifications.shown[0];
    EXPECT_EQ(shown.application, "Keystrel");
    EXPECT_EQ(shown.summary, "Warm Up");
    EXPECT_EQ(shown.body, "Ten minutes & done");
    // The list alternates keys and labels, so entry 0 is the first action's key. In the
    // notification specification "default" is the action a click on the notification itself
    // invokes.
    EXPECT_EQ(shown.actions.value(0), "default");
    // Another notification closing, or clicked elsewhere, ends nothing.
    notifications.announce(QStringLiteral("NotificationClosed"), {uint{5}, uint{2}});
    // The id is the right one here and only the action differs, so matching the id alone is not
    // enough.
    notifications.announce(QStringLiteral("ActionInvoked"), {uint{61}, QStringLiteral("other")});
    // That nothing happens can only be seen by waiting: the child gets half a second to end
    // wrongly.
    testing::runEventsFor(500ms);
    EXPECT_EQ(reminder.state(), QProcess::Running);
    notifications.announce(QStringLiteral("NotificationClosed"), {uint{61}, uint{2}});
    expectEnds();
    EXPECT_EQ(notifications.shown.size(), 1U);
}

TEST_F(ReminderLaunchTest, NothingShowsWhileKeystrelRunsBeforeItsTimeOrWithRemindersOff) {
    Notifications notifications(bus);
    struct Case {
        const char* name;
        bool keystrelRuns;
        std::chrono::minutes fromNow;
        bool remindersOn;
    };
    // Each case changes one condition of a reminder that would otherwise show: an instance already
    // runs, the time is an hour ahead, or reminders are off.
    const Case cases[] = {
        {"Keystrel shows its own", true, -1min, true},
        {"not yet due", false, 60min, true},
        {"reminders off", false, -1min, false},
    };
    // All cases share one notification server, so a notification shown in an early case fails the
    // later ones as well.
    for (const Case& test : cases) {
        std::optional<RunningKeystrel> running;
        if (test.keystrelRuns) {
            running.emplace(bus);
            ASSERT_TRUE(running->registered);
        }
        storeReminder(systemNow() + test.fromNow, test.remindersOn);
        startReminder();
        expectEnds();
        // A Notify call sent just before the child ended may still be waiting for delivery;
        // without this the check could pass too early.
        testing::runEventsFor(100ms);
        EXPECT_TRUE(notifications.shown.empty()) << test.name;
        if (running) {
            EXPECT_TRUE(running->actions.empty());
            running.reset();
            // A named connection outlives the objects that refer to it and would go on owning
            // com.keystrel.Keystrel, so the later cases would meet a running instance. It closes
            // once the last reference is gone, hence the reset first.
            QDBusConnection::disconnectFromBus(QStringLiteral("instance"));
        }
    }
}

TEST_F(ReminderLaunchTest, AClickAsksTheKeystrelThatRunsByThenForThePracticePageWithTheToken) {
    Notifications notifications(bus);
    storeReminder(systemNow() - 1min);
    startReminder();
    ASSERT_TRUE(testing::runEventsUntil([&] { return !notifications.shown.empty(); }, 30s));
    // Made only after the notification is up: had it held the name at launch, the child would have
    // shown nothing.
    RunningKeystrel running(bus);
    ASSERT_TRUE(running.registered);
    // The token goes ahead of the click, since the child must already have it when it passes the
    // action on.
    notifications.announce(QStringLiteral("ActivationToken"),
                           {uint{61}, QStringLiteral("compositor-token-1")});
    notifications.announce(QStringLiteral("ActionInvoked"), {uint{61}, QStringLiteral("default")});
    expectEnds();
    // The request may arrive after its sender has ended, and a second one would show up here too.
    testing::runEventsFor(100ms);
    ASSERT_EQ(running.actions.size(), 1U);
    EXPECT_EQ(running.actions[0].first, "practice");
    EXPECT_EQ(running.actions[0].second, "compositor-token-1");
}

TEST_F(ReminderLaunchTest, AClickWithNoKeystrelRunningStartsOne) {
    Notifications notifications(bus);
    storeReminder(systemNow() - 1min);
    startReminder();
    ASSERT_TRUE(testing::runEventsUntil([&] { return !notifications.shown.empty(); }, 30s));
    notifications.announce(QStringLiteral("ActionInvoked"), {uint{61}, QStringLiteral("default")});
    // The wait is longer than elsewhere because a whole application has to start before the name
    // appears.
    ASSERT_TRUE(testing::runEventsUntil([&] { return keystrelRuns(); }, 60s));
    // The reminder's process ends although the Keystrel it started lives on.
    expectEnds();
    // The started one is a Keystrel of its own, which takes the practice page and ends as usual.
    auto practice = QDBusMessage::createMethodCall(
        QStringLiteral("com.keystrel.Keystrel"), QStringLiteral("/com/keystrel/Keystrel"),
        QStringLiteral("com.keystrel.Keystrel"), QStringLiteral("ActivateAction"));
    // The three arguments match ActivateAction's parameters: the action, an empty parameter list
    // and empty platform data.
    practice << QStringLiteral("practice") << QVariantList{} << QVariantMap{};
    // Blocks this thread, which is fine because the callee lives in another process. A call that
    // was not accepted comes back as an error message instead of a reply.
    const auto reply = observer.call(practice);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The started instance is not a child of this test, so its process id comes from the bus, as
    // the owner of the name.
    const auto pid = observer.interface()->servicePid(QStringLiteral("com.keystrel.Keystrel"));
    ASSERT_TRUE(pid.isValid());
    ::kill(static_cast<pid_t>(pid.value()), SIGTERM);
    // For the same reason its end is seen by the name leaving the bus.
    EXPECT_TRUE(testing::runEventsUntil([&] { return !keystrelRuns(); }, 30s));
}

} // namespace
} // namespace keystrel

#include "ReminderLaunchTests.moc"
