/*
 * Keeps the reminder as a timer of the systemd user manager by running systemd-run and systemctl
 * as child processes. schedule() queues a stop of the old timers and then the command for the new
 * one; remove() queues the stop alone. enqueue() and startNext() run one process at a time in the
 * order of the queue, and the end of each starts the next. This order matters, because the stop
 * goes by a name pattern that would also match the new timer. The destructor works through what is
 * left, blocking, and failures are only logged.
 */
#include "SystemdReminderTimer.h"

#include "PracticeLog.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <random>
#include <sys/stat.h>

namespace keystrel {

namespace {

// Shared by newUnitName() and the pattern in remove(): timers made under another prefix would no
// longer be found and stopped.
const QString unitPrefix = QStringLiteral("keystrel-reminder-");
// In milliseconds, for each wait in the destructor.
constexpr int commandTimeout = 5000;

// What the reminder needs of the session that set it: the bus it shows on, the display and desktop that
// Keystrel opens on when it is clicked, the folders of the settings and the data, and the language.
constexpr std::array sessionVariables{
    "DBUS_SESSION_BUS_ADDRESS",
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "XAUTHORITY",
    "XDG_SESSION_TYPE",
    "XDG_CURRENT_DESKTOP",
    "XDG_CONFIG_HOME",
    "XDG_DATA_HOME",
    "XDG_CACHE_HOME",
    "XDG_STATE_HOME",
    "LANG",
    "LANGUAGE",
    "LC_ALL",
    "LC_MESSAGES",
    "QT_QPA_PLATFORM",
};

// False also when the path does not exist or cannot be read, since stat then fails.
bool isSocket(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

QString newUnitName() {
    // Seeded once per thread; the 64-bit number gives up to 16 hex digits.
    thread_local std::mt19937_64 random{std::random_device{}()};
    return unitPrefix + QString::number(random(), 16);
}

} // namespace

// The searches read options_, so that member must stay declared before the two paths in the class.
SystemdReminderTimer::SystemdReminderTimer(Options options, QObject* parent)
    : QObject(parent), options_(std::move(options)),
      systemdRun_(QStandardPaths::findExecutable(QStringLiteral("systemd-run"), options_.searchPaths)),
      systemctl_(QStandardPaths::findExecutable(QStringLiteral("systemctl"), options_.searchPaths)) {
    const QString runtime = options_.environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    available_ = !systemdRun_.isEmpty() && !systemctl_.isEmpty() && !runtime.isEmpty() &&
                 isSocket(runtime + QStringLiteral("/systemd/private"));
}

SystemdReminderTimer::~SystemdReminderTimer() {
    // The timer must outlive Keystrel, so the commands are not cut off as it quits.
    if (running_ != nullptr) {
        // Disconnected first, because waiting makes the process emit its signals, and the handler
        // would then start the next command from inside the destructor.
        running_->disconnect(this);
        const bool ended =
            running_->waitForFinished(commandTimeout) && running_->exitStatus() == QProcess::NormalExit;
        finished(runningCommand_, ended ? running_->exitCode() : -1,
                 QString::fromLocal8Bit(running_->readAll()).trimmed());
    }
    // Run here one by one, still in queue order, so that a waiting stop is done before the timer
    // command behind it.
    for (const Command& command : waiting_) {
        QProcess process;
        process.setProcessEnvironment(options_.environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(command.program, command.arguments);
        const bool ended =
            process.waitForFinished(commandTimeout) && process.exitStatus() == QProcess::NormalExit;
        finished(command, ended ? process.exitCode() : -1,
                 QString::fromLocal8Bit(process.readAll()).trimmed());
    }
}

void SystemdReminderTimer::schedule(Date due) {
    if (!available_) {
        return;
    }
    // Queued ahead of the new timer, so that only earlier ones are stopped and at most one
    // reminder remains.
    remove();
    // A calendar time counts in whole seconds; rounding up keeps the reminder from showing before it is due.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(due.time_since_epoch()).count();
    // With --collect a unit is unloaded even after a failure, and RemainAfterElapse=no drops the
    // timer once it has fired. AccuracySec narrows systemd's default leeway of a minute to a
    // second. A due time of 1000.2 seconds becomes "@1001".
    QStringList arguments{QStringLiteral("--user"),
                          QStringLiteral("--quiet"),
                          QStringLiteral("--collect"),
                          QStringLiteral("--unit=") + newUnitName(),
                          QStringLiteral("--description=Keystrel practice reminder"),
                          QStringLiteral("--on-calendar=@") + QString::number(seconds),
                          QStringLiteral("--timer-property=AccuracySec=1s"),
                          QStringLiteral("--timer-property=RemainAfterElapse=no")};
    for (const char* name : sessionVariables) {
        const QString variable = QString::fromLatin1(name);
        if (options_.environment.contains(variable)) {
            // Both values go into one arg() call, so a "%1" or "%2" inside a variable's value is
            // left as it is.
            arguments.append(
                QStringLiteral("--setenv=%1=%2").arg(variable, options_.environment.value(variable)));
        }
    }
    arguments << QStringLiteral("--") << options_.program << QStringLiteral("--remind");
    enqueue({systemdRun_, arguments});
}

void SystemdReminderTimer::remove() {
    if (!available_) {
        return;
    }
    // The pattern is expanded by systemctl itself, as no shell is involved. Only the last waiting
    // command is compared below: after a queued timer command a new stop is still needed.
    Command stop{systemctl_,
                 {QStringLiteral("--user"), QStringLiteral("stop"), unitPrefix + QStringLiteral("*.timer")}};
    // Removing twice in a row removes nothing more.
    if (!waiting_.empty() && waiting_.back().program == stop.program &&
        waiting_.back().arguments == stop.arguments) {
        return;
    }
    enqueue(std::move(stop));
}

void SystemdReminderTimer::enqueue(Command command) {
    waiting_.push_back(std::move(command));
    startNext();
}

void SystemdReminderTimer::startNext() {
    if (running_ != nullptr || waiting_.empty()) {
        return;
    }
    runningCommand_ = std::move(waiting_.front());
    waiting_.pop_front();
    running_ = new QProcess(this);
    running_->setProcessEnvironment(options_.environment);
    running_->setProcessChannelMode(QProcess::MergedChannels);
    // Ends one command and starts the next. running_ is cleared first, or startNext() would return
    // at once; the process is deleted later because this runs inside its own signal. The result is
    // logged before startNext() overwrites runningCommand_.
    const auto done = [this](int exitCode) {
        QProcess* process = std::exchange(running_, nullptr);
        process->disconnect(this);
        process->deleteLater();
        finished(runningCommand_, exitCode, QString::fromLocal8Bit(process->readAll()).trimmed());
        startNext();
    };
    connect(running_, &QProcess::finished, this, [done](int exitCode, QProcess::ExitStatus status) {
        done(status == QProcess::NormalExit ? exitCode : -1);
    });
    // A program that fails to start emits no finished signal, so without this the queue would
    // stall. Other errors are left to finished, as a crash emits both.
    connect(running_, &QProcess::errorOccurred, this, [done](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            done(-1);
        }
    });
    running_->start(runningCommand_.program, runningCommand_.arguments);
}

// An exit code of -1 stands for a command that did not start, crashed or ran out of time.
void SystemdReminderTimer::finished(const Command& command, int exitCode, const QString& output) {
    if (exitCode == 0) {
        return;
    }
    const QString sentence = command.program == systemdRun_
                                 ? QStringLiteral("Setting the reminder's timer failed")
                                 : QStringLiteral("Removing the reminder's timer failed");
    qCWarning(remindersLog).noquote()
        << QStringLiteral("%1: %2 ended with %3: %4")
               .arg(sentence, command.program, QString::number(exitCode), output);
}

} // namespace keystrel
