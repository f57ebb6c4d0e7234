/*
 * Runs the reminders against a real session bus, with a small notification server in the same
 * process playing the desktop. A reminder goes from a reschedule to a stored record, then over the
 * bus to the server, whose clicks come back as signals. The record sits in preferences the fixture
 * keeps, so building the reminders again over them acts as a restart of the application. Replies,
 * signals and timers need the event loop, so the tests spin it until a condition holds or a limit
 * passes, and check absence by spinning for a fixed time.
 */
#include "PracticeTestSupport.h"
#include "app/practice/session/NotificationReminders.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <nlohmann/json.hpp>

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

// The notification service of a desktop, on a connection of its own to the test's session bus.
class NotificationServer final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // What one Notify call carried, in the order of its arguments. The id of a notification to
    // replace and the timeout are not kept.
    struct Shown {
        QString application;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    explicit NotificationServer(QStringList capabilities)
        : capabilities_(std::move(capabilities)),
          connection_(
              QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notifications"))) {
        // The object is exported before the name is claimed, so a client that sees the name can
        // call it at once. Claiming fails when another service holds the name, which the tests see
        // in registered.
        connection_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                   QDBusConnection::ExportAllSlots);
        registered = connection_.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // Gives the name back, so a test can go on with a bus that has no notification service.
    // Disconnecting also frees the connection's name; otherwise the next server would be handed
    // this same connection again.
    ~NotificationServer() override {
        connection_.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
        connection_.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notifications"));
    }
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    bool registered = false;
    std::vector<Shown> shown;

    // What a server of version 1.2 announces before the click: the token for the window that answers it.
    void giveToken(uint id, const QString& token) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                 QStringLiteral("org.freedesktop.Notifications"),
                                                 QStringLiteral("ActivationToken"));
        signal << id << token;
        connection_.send(signal);
    }

    // What the server announces when the user clicks an action of notification `id`.
    void click(uint id, const QString& action) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                 QStringLiteral("org.freedesktop.Notifications"),
                                                 QStringLiteral("ActionInvoked"));
        signal << id << action;
        connection_.send(signal);
    }

public slots:
    uint Notify(const QString& application, uint, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int) {
        // The id is taken after the append, so the first notification gets 41, the number the
        // click test uses.
        shown.push_back({application, icon, summary, body, actions, hints});
        // Ids the server gives count from an offset, as other applications' notifications take some.
        return static_cast<uint>(shown.size()) + 40;
    }
    QStringList GetCapabilities() { return capabilities_; }
    // Only the name is the return value; Qt sends the non-const references back as further results
    // of the same reply.
    QString GetServerInformation(QString& vendor, QString& version, QString& protocolVersion) {
        vendor = QStringLiteral("Keystrel tests");
        version = QStringLiteral("1");
        protocolVersion = QStringLiteral("1.2");
        return QStringLiteral("notifications");
    }

private:
    QStringList capabilities_;
    QDBusConnection connection_;
};

// Each due time the desktop's timer was set to, and none for each removal.
class RecordingDesktopTimer final : public DesktopReminderTimer {
public:
    void schedule(Date due) override { calls.emplace_back(due); }
    void remove() override { calls.emplace_back(std::nullopt); }

    std::vector<std::optional<Date>> calls;
};

class NotificationRemindersTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureGuiApplication(); }

    // Skipping here keeps the test body from running, since without a session bus the server could
    // not claim its name.
    void SetUp() override {
        if (!QDBusConnection::sessionBus().isConnected()) {
            GTEST_SKIP() << "These tests run in their own session bus (dbus-run-session)";
        }
    }

    // Objects made here share the fixture's preferences, so a new one picks up whatever an earlier
    // one or storePending left there. Without a desktopTimer argument the option stays null.
    std::unique_ptr<NotificationReminders>
    makeReminders(std::chrono::milliseconds delay = 300ms,
                  std::shared_ptr<DesktopReminderTimer> desktopTimer = {}) {
        NotificationReminders::Options options;
        options.defaults = defaults;
        options.delay = delay;
        options.desktopTimer = std::move(desktopTimer);
        options.telemetry = std::make_shared<Telemetry>(Telemetry::Options{});
        return std::make_unique<NotificationReminders>(std::move(options));
    }

    [[nodiscard]] std::optional<nlohmann::json> pending() const {
        const auto stored = defaults->stringValue("reminders.pending");
        return stored ? std::optional(nlohmann::json::parse(*stored)) : std::nullopt;
    }

    // Writes the record a previous run would have left. It must come before makeReminders for the
    // reminder to be armed, since a kept one is read on construction. The ampersand in the body is
    // there to show escaping.
    void storePending(Date due) const {
        defaults->setValue(
            "reminders.pending",
            nlohmann::json{{"due", dateText(due)}, {"title", "Warm Up"}, {"body", "Kept & waiting"}}.dump());
    }

    std::shared_ptr<InMemoryPreferences> defaults = std::make_shared<InMemoryPreferences>();
};

TEST_F(NotificationRemindersTest, ARescheduledReminderShowsOnceAfterTheDelay) {
    NotificationServer server({QStringLiteral("body"), QStringLiteral("body-markup")});
    ASSERT_TRUE(server.registered);
    auto reminders = makeReminders();
    reminders->reschedule(40, 1);
    // Replaces the reminder just asked for; the single notification counted below shows that the
    // first did not survive.
    reminders->reschedule(42, 3);
    ASSERT_TRUE(runEventsUntil([&] { return pending().has_value(); }, 1s));
    const auto due = parseDateText(pending()->at("due").get<std::string>());
    ASSERT_TRUE(due.has_value());
    EXPECT_LE(*due - systemNow(), 300ms);
    EXPECT_TRUE(runEventsUntil([&] { return !server.shown.empty(); }, 3s));
    // Spins past the delay once more, so a second notification would have had time to arrive.
    runEventsFor(500ms);
    ASSERT_EQ(server.shown.size(), 1U);
    EXPECT_EQ(server.shown[0].application, "Keystrel");
    const auto messages = ReminderCatalog::messages(42, 3);
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const auto& message) {
        return QString::fromStdString(message.title) == server.shown[0].summary;
    }));
    EXPECT_FALSE(pending().has_value());
}

TEST_F(NotificationRemindersTest, AReminderKeptFromAnEarlierRunIsArmedAgainOrDropped) {
    // This server takes markup, so the ampersand in the body has to arrive as an entity.
    NotificationServer server({QStringLiteral("body-markup")});
    storePending(systemNow() + 200ms);
    auto reminders = makeReminders();
    EXPECT_TRUE(runEventsUntil([&] { return !server.shown.empty(); }, 3s));
    ASSERT_EQ(server.shown.size(), 1U);
    EXPECT_EQ(server.shown[0].body, "Kept &amp; waiting");

    // A reminder one second past its time is dropped and not shown late, and a record whose due is
    // a number instead of a date text is dropped too. Both are gone as soon as the object is
    // built, with no events run in between.
    storePending(systemNow() - 1s);
    reminders = makeReminders();
    EXPECT_FALSE(pending().has_value());
    defaults->setValue("reminders.pending", std::string("{\"due\": 3}"));
    reminders = makeReminders();
    EXPECT_FALSE(pending().has_value());
    runEventsFor(300ms);
    EXPECT_EQ(server.shown.size(), 1U);
}

TEST_F(NotificationRemindersTest, RemindersOffCancelledOrWithoutAServiceShowNothing) {
    {
        NotificationServer server({});
        defaults->setValue("settings.reminders", false);
        auto reminders = makeReminders(100ms);
        // Stored after the object is built, so construction has not seen it; rescheduling with
        // reminders switched off has to erase the record as well as schedule nothing.
        storePending(systemNow() + 1h);
        reminders->reschedule(40, 5);
        EXPECT_FALSE(pending().has_value());

        defaults->setValue("settings.reminders", true);
        reminders->reschedule(40, 5);
        ASSERT_TRUE(runEventsUntil([&] { return pending().has_value(); }, 1s));
        reminders->cancel();
        EXPECT_FALSE(pending().has_value());
        runEventsFor(400ms);
        EXPECT_TRUE(server.shown.empty());
    }
    // The server went with the block above, so the bus has no owner for the name: the query
    // answers denied and a reschedule leaves nothing stored.
    auto reminders = makeReminders(100ms);
    std::optional<NotificationReminders::Authorization> answer;
    reminders->queryAuthorization([&](auto authorization) { answer = authorization; });
    ASSERT_TRUE(runEventsUntil([&] { return answer.has_value(); }, 1s));
    EXPECT_EQ(answer, NotificationReminders::Authorization::denied);
    reminders->reschedule(40, 5);
    runEventsFor(300ms);
    EXPECT_FALSE(pending().has_value());
}

TEST_F(NotificationRemindersTest, AReminderCarriesTheApplicationsIconAndSoundAndOpensPracticeWhenClicked) {
    NotificationServer server({QStringLiteral("body")});
    ASSERT_TRUE(server.registered);
    storePending(systemNow() + 100ms);
    auto reminders = makeReminders();
    int requested = 0;
    QString handedToken;
    QObject::connect(reminders.get(), &NotificationReminders::practiceRequested, [&](const QString& token) {
        ++requested;
        handedToken = token;
    });
    ASSERT_TRUE(runEventsUntil([&] { return !server.shown.empty(); }, 3s));
    const auto& shown = server.shown[0];
    EXPECT_EQ(shown.icon, "com.keystrel.Keystrel");
    EXPECT_EQ(shown.hints.value(QStringLiteral("desktop-entry")).toString(), "com.keystrel.Keystrel");
    EXPECT_EQ(shown.hints.value(QStringLiteral("sound-name")).toString(), "message-new-instant");
    ASSERT_GE(shown.actions.size(), 2);
    EXPECT_EQ(shown.actions[0], "default");
    EXPECT_FALSE(shown.actions[1].isEmpty());

    // Another application's notification, and another action of this one, open nothing.
    runEventsFor(100ms);
    // Only 41 is an id this server gave out, so 7 plays somebody else's notification.
    server.click(7, QStringLiteral("default"));
    server.click(41, QStringLiteral("snooze"));
    runEventsFor(200ms);
    EXPECT_EQ(requested, 0);
    // The token for the window comes just before the click; another notification's is not this one's.
    server.giveToken(41, QStringLiteral("sway-token-41"));
    server.giveToken(7, QStringLiteral("other"));
    server.click(41, QStringLiteral("default"));
    ASSERT_TRUE(runEventsUntil([&] { return requested > 0; }, 2s));
    EXPECT_EQ(handedToken, "sway-token-41");
    // A second click on the same notification is ignored, so practice is requested once.
    server.click(41, QStringLiteral("default"));
    runEventsFor(200ms);
    EXPECT_EQ(requested, 1);
}

TEST_F(NotificationRemindersTest, TheDesktopTimerFollowsEveryChangeOfThePendingReminder) {
    NotificationServer server({QStringLiteral("body")});
    ASSERT_TRUE(server.registered);
    auto timer = std::make_shared<RecordingDesktopTimer>();
    const auto due = [&] { return parseDateText(pending()->at("due").get<std::string>()); };
    {
        // An hour keeps the reminder from showing during the test, so the recorded calls come from
        // scheduling and cancelling alone.
        auto reminders = makeReminders(1h, timer);
        EXPECT_TRUE(timer->calls.empty());
        reminders->reschedule(40, 1);
        ASSERT_TRUE(runEventsUntil([&] { return pending().has_value(); }, 1s));
        EXPECT_EQ(timer->calls, (std::vector<std::optional<Date>>{due()}));
        // Replaced: the old timer goes first.
        reminders->reschedule(41, 2);
        // Three calls: the first due time, its removal, the new due time.
        ASSERT_TRUE(runEventsUntil([&] { return timer->calls.size() == 3; }, 1s));
        EXPECT_EQ(timer->calls[1], std::nullopt);
        EXPECT_EQ(timer->calls[2], due());
        reminders->cancel();
        EXPECT_EQ(timer->calls.back(), std::nullopt);
    }
    // One kept from an earlier run is set again (a restart of the desktop drops its timers), one past its
    // time is removed, and one shown by this process needs no timer any more.
    timer->calls.clear();
    storePending(systemNow() + 1h);
    auto reminders = makeReminders(1h, timer);
    EXPECT_EQ(timer->calls, (std::vector<std::optional<Date>>{due()}));
    storePending(systemNow() - 1s);
    reminders = makeReminders(1h, timer);
    EXPECT_EQ(timer->calls.back(), std::nullopt);
    storePending(systemNow() + 100ms);
    timer->calls.clear();
    reminders = makeReminders(1h, timer);
    ASSERT_TRUE(runEventsUntil([&] { return !server.shown.empty(); }, 3s));
    // One call arms the kept reminder on construction, the second removes the timer once it has
    // shown. The object replaced by the assignment adds none when it is destroyed.
    ASSERT_EQ(timer->calls.size(), 2U);
    EXPECT_EQ(timer->calls[1], std::nullopt);
}

TEST_F(NotificationRemindersTest, TheDueReminderIsTheStoredOneFromAMinuteBeforeItsTimeWhileRemindersAreOn) {
    // One reading of the clock serves both the stored times and the question, so the margins hold
    // however long the test takes.
    const Date now = systemNow();
    struct Case {
        const char* name;
        std::optional<Date> due;
        bool remindersOn;
        bool shows;
    };
    const Case cases[] = {
        {"past its time", now - 1h, true, true},    {"a timer waking early", now + 30s, true, true},
        {"not yet due", now + 2min, true, false},   {"reminders off", now - 1h, false, false},
        {"none stored", std::nullopt, true, false},
    };
    for (const Case& test : cases) {
        // Fresh preferences for each case, or the due time of an earlier one would still be stored
        // in the case that has none.
        defaults = std::make_shared<InMemoryPreferences>();
        defaults->setValue("settings.reminders", test.remindersOn);
        if (test.due) {
            storePending(*test.due);
        }
        const auto message = NotificationReminders::dueReminder(*defaults, now);
        EXPECT_EQ(message.has_value(), test.shows) << test.name;
        if (message) {
            EXPECT_EQ(message->title, "Warm Up");
        }
    }
    defaults->setValue("reminders.pending", std::string("{\"due\": 3}"));
    EXPECT_FALSE(NotificationReminders::dueReminder(*defaults, now).has_value());
}

TEST(NotificationAuthorizationTest, AServiceTheBusCanStartButThatCrashesIsNotAuthorized) {
    ensureGuiApplication();
    // The bus knows how to start the service, but the command is a shell that kills itself, so the
    // name never gets an owner. Being startable must therefore not be taken as permission.
    PrivateBus bus(
        {{QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/bin/sh -c \"kill -SEGV $$\"")}});
    ASSERT_FALSE(bus.address().isEmpty());
    NotificationReminders::Options options;
    options.defaults = std::make_shared<InMemoryPreferences>();
    options.bus = bus.connect(QStringLiteral("crashing"));
    options.telemetry = std::make_shared<Telemetry>(Telemetry::Options{});
    ASSERT_TRUE(options.bus.isConnected());
    NotificationReminders reminders(std::move(options));
    std::optional<NotificationReminders::Authorization> answer;
    reminders.queryAuthorization([&](auto authorization) { answer = authorization; });
    // Waits longer than the other query, as the bus first has to start the service and see it
    // fail.
    ASSERT_TRUE(runEventsUntil([&] { return answer.has_value(); }, 8s));
    EXPECT_EQ(answer, NotificationReminders::Authorization::denied);
}

TEST(NotificationMarkupTest, EscapesWhatAMarkupServerWouldRead) {
    // The apostrophe stays as it is. The ampersand must be replaced before the brackets, or those
    // already turned into entities would be escaped twice.
    EXPECT_EQ(ReminderNotification::escapedForMarkup(QStringLiteral("You're <b>fast</b> & sure")),
              "You're &lt;b&gt;fast&lt;/b&gt; &amp; sure");
}

} // namespace
} // namespace keystrel::testing

#include "NotificationRemindersTests.moc"
