/*
 * Checks which systemd commands the reminder timer issues, and in which order, without touching
 * the real user manager. A temporary folder holds the fake programs, their log and a runtime
 * folder with a socket, and the options point the timer at all of these. A test drives the timer
 * and then reads the log back as lists of arguments. The commands run as separate processes, so
 * the log is read only after events have been processed or the timer has been destroyed.
 */
#include "PracticeTestSupport.h"
#include "app/practice/session/SystemdReminderTimer.h"

#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <fstream>

namespace keystrel::testing {
namespace {

using namespace std::chrono_literals;

// Stand-ins for systemd-run and systemctl that write each command line, one argument after a tab, to a log;
// systemd-run fails where the test says so.
class FakeSystemd {
public:
    explicit FakeSystemd(const std::vector<QString>& programs = {QStringLiteral("systemd-run"),
                                                                 QStringLiteral("systemctl")}) {
        QDir().mkpath(bin());
        for (const QString& program : programs) {
            QFile script(bin() + QLatin1Char('/') + program);
            script.open(QIODevice::WriteOnly);
            // %1 becomes the log's path and %2 the marker's. Tabs keep an argument with spaces in
            // one piece, and the whole line is appended by one redirection. The last test sets the
            // exit status: systemctl succeeds in any case, while systemd-run fails as long as the
            // marker exists.
            script.write(QStringLiteral(
                             "#!/bin/sh\n"
                             "{ printf %s \"$(basename \"$0\")\"; for a in \"$@\"; do printf '\\t%s' \"$a\"; "
                             "done; printf '\\n'; } >> '%1'\n"
                             "[ \"$(basename \"$0\")\" = systemctl ] || [ ! -e '%2' ]\n")
                             .arg(folder.filePath(QStringLiteral("log")), failMarker())
                             .toUtf8());
            // Without the right to execute, the scripts could not be started as programs.
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The folder must exist before listen() can create the socket in it.
        QDir().mkpath(folder.filePath(QStringLiteral("runtime/systemd")));
    }

    [[nodiscard]] QString bin() const { return folder.filePath(QStringLiteral("bin")); }
    [[nodiscard]] QString runtime() const { return folder.filePath(QStringLiteral("runtime")); }
    [[nodiscard]] QString failMarker() const { return folder.filePath(QStringLiteral("fail")); }

    // The user manager's socket.
    void listen() { ASSERT_TRUE(manager.listen(runtime() + QStringLiteral("/systemd/private"))); }

    [[nodiscard]] std::vector<QStringList> commands() const {
        QFile log(folder.filePath(QStringLiteral("log")));
        std::vector<QStringList> lines;
        // There is no log until the first command has run, and then the list stays empty.
        if (log.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                lines.push_back(line.split(u'\t'));
            }
        }
        return lines;
    }

    SystemdReminderTimer::Options options(QProcessEnvironment environment = {}) const {
        // Put in after the caller's variables, so that the fake runtime folder wins over a value
        // from the test.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        SystemdReminderTimer::Options options;
        // The space in the path shows whether the program is passed on as a single argument.
        options.program = QStringLiteral("/opt/key strel/keystrel");
        options.environment = environment;
        options.searchPaths = {bin()};
        return options;
    }

    QTemporaryDir folder;
    QLocalServer manager;
};

// The pattern matches the timers of all earlier reminders, so stopping them needs no record of
// their names.
const QStringList stopAll{QStringLiteral("systemctl"), QStringLiteral("--user"), QStringLiteral("stop"),
                          QStringLiteral("keystrel-reminder-*.timer")};

TEST(SystemdReminderTimer, IsThereOnlyWithBothProgramsAndTheManagersSocket) {
    ensureGuiApplication();
    struct Case {
        std::vector<QString> programs;
        bool socket;
        bool runtimeFolder;
        bool available;
    };
    const Case cases[] = {
        {{QStringLiteral("systemd-run"), QStringLiteral("systemctl")}, true, true, true},
        {{QStringLiteral("systemd-run")}, true, true, false},
        {{QStringLiteral("systemctl")}, true, true, false},
        // A file that is no socket, or no runtime folder to look in, is no manager.
        {{QStringLiteral("systemd-run"), QStringLiteral("systemctl")}, false, true, false},
        {{QStringLiteral("systemd-run"), QStringLiteral("systemctl")}, true, false, false},
    };
    for (const Case& test : cases) {
        FakeSystemd systemd(test.programs);
        if (test.socket) {
            systemd.listen();
        } else {
            // Opening for writing leaves an ordinary file at the socket's path, so merely finding
            // something there must not be enough.
            QFile(systemd.runtime() + QStringLiteral("/systemd/private")).open(QIODevice::WriteOnly);
        }
        auto options = systemd.options();
        if (!test.runtimeFolder) {
            // The socket still exists, but without this variable the timer has no folder to look
            // in.
            options.environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        }
        SystemdReminderTimer timer(std::move(options));
        EXPECT_EQ(timer.isAvailable(), test.available) << test.programs.size() << test.socket;
        // An unavailable timer must accept both calls and start nothing. The 200 ms give a command
        // started by mistake time to reach the log.
        if (!test.available) {
            timer.schedule(systemNow() + 1h);
            timer.remove();
            runEventsFor(200ms);
            EXPECT_TRUE(systemd.commands().empty());
        }
    }
}

TEST(SystemdReminderTimer, ReplacesEveryTimerByOneThatRemindsAtTheDueSecondInThisSession) {
    ensureGuiApplication();
    FakeSystemd systemd;
    systemd.listen();
    QProcessEnvironment session;
    session.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("/home/u/.config"));
    session.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=/run/user/1000/bus"));
    session.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    // Here to show that only chosen variables are handed on to the reminder, not the whole
    // environment.
    session.insert(QStringLiteral("KEYSTREL_SERVICE_URL"), QStringLiteral("https://elsewhere.example"));
    SystemdReminderTimer timer(systemd.options(session));
    ASSERT_TRUE(timer.isAvailable());

    // A quarter second past the whole second must round up: 1,800,000,000.25 becomes
    // 1,800,000,001. An hour later gives 1,800,003,601.
    const Date due{std::chrono::seconds{1'800'000'000} + 250ms};
    timer.schedule(due);
    timer.schedule(due + 1h);
    timer.remove();
    // Each schedule is a stop followed by a run, and the removal is one more stop: 2 + 2 + 1 = 5.
    // The stops are therefore at 0, 2 and 4 and the runs at 1 and 3.
    ASSERT_TRUE(runEventsUntil([&] { return systemd.commands().size() == 5; }, 5s));
    const auto commands = systemd.commands();
    EXPECT_EQ(commands[0], stopAll);
    EXPECT_EQ(commands[2], stopAll);
    EXPECT_EQ(commands[4], stopAll);

    const QStringList& run = commands[1];
    ASSERT_EQ(run.value(0), "systemd-run");
    EXPECT_EQ(run.value(1), "--user");
    // Never before it is due: the calendar counts whole seconds.
    EXPECT_TRUE(run.contains(QStringLiteral("--on-calendar=@1800000001"))) << run.join(u' ').toStdString();
    EXPECT_TRUE(commands[3].contains(QStringLiteral("--on-calendar=@1800003601")));
    EXPECT_TRUE(run.contains(QStringLiteral("--setenv=XDG_CONFIG_HOME=/home/u/.config")));
    EXPECT_TRUE(
        run.contains(QStringLiteral("--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus")));
    EXPECT_TRUE(run.contains(QStringLiteral("--setenv=WAYLAND_DISPLAY=wayland-0")));
    EXPECT_FALSE(run.join(u' ').contains(QStringLiteral("KEYSTREL_SERVICE_URL")));
    // The double dash ends systemd-run's own options, so what follows is taken as the command to
    // start.
    EXPECT_EQ(run.mid(run.size() - 3),
              (QStringList{QStringLiteral("--"), QStringLiteral("/opt/key strel/keystrel"),
                           QStringLiteral("--remind")}));
    // Each timer is a unit of its own, which the stop's pattern takes.
    const auto unit = [](const QStringList& command) {
        // If the option is absent this gives an empty string, so the check below fails instead of
        // reading past the list.
        return command.filter(QStringLiteral("--unit=")).value(0);
    };
    EXPECT_TRUE(unit(run).startsWith(QStringLiteral("--unit=keystrel-reminder-"))) << unit(run).toStdString();
    EXPECT_NE(unit(run), unit(commands[3]));
}

TEST(SystemdReminderTimer, CommandsStillWaitingRunToTheirEndAsItGoesAndAFailureHoldsUpNone) {
    ensureGuiApplication();
    FakeSystemd systemd;
    systemd.listen();
    // Creates the marker, so each systemd-run in this test fails.
    QFile(systemd.failMarker()).open(QIODevice::WriteOnly);
    {
        // No events are processed inside this block, so commands still waiting at its end depend
        // on the destructor to finish them.
        SystemdReminderTimer timer(systemd.options());
        timer.schedule(systemNow() + 1h);
        timer.remove();
        timer.remove();
    }
    const auto commands = systemd.commands();
    // The schedule gives a stop and a run. The two removals together add one stop, not two.
    ASSERT_EQ(commands.size(), 3U);
    // The run failed, and the stop queued behind it was still carried out.
    EXPECT_EQ(commands[1].value(0), "systemd-run");
    EXPECT_EQ(commands[2], stopAll);
}

} // namespace
} // namespace keystrel::testing
