#pragma once

#include "app/practice/session/DesktopReminderTimer.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <deque>

class QProcess;

namespace keystrel {

// The reminder's timer for a closed Keystrel: a transient timer of the systemd user manager, made with
// `systemd-run --user`, that starts the program with "--remind" at the due time. Each timer has a unit name
// of its own ("keystrel-reminder-<hex>.timer"), so that a new one never meets an old one that is still being
// unloaded; `systemctl --user stop` removes them all. The commands run one after another without a shell and
// without holding up the main thread; those still waiting when the object goes (as Keystrel quits) are run
// to their end first, each for at most five seconds.
class SystemdReminderTimer final : public QObject, public DesktopReminderTimer {
    Q_OBJECT

public:
    struct Options {
        // The program the timer starts, with the one argument "--remind".
        QString program;
        // The session this one runs in: the reminder reads the same settings and shows on the same bus and
        // display. Its XDG_RUNTIME_DIR is where the user manager's socket is looked for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Where systemd-run and systemctl are found; the PATH when empty.
        QStringList searchPaths;
    };

    explicit SystemdReminderTimer(Options options, QObject* parent = nullptr);
    ~SystemdReminderTimer() override;
    SystemdReminderTimer(const SystemdReminderTimer&) = delete;
    SystemdReminderTimer& operator=(const SystemdReminderTimer&) = delete;

    // Whether a user service manager runs to keep the timer: systemd-run and systemctl are installed and the
    // manager's socket is in the runtime folder. Without one, scheduling and removing do nothing.
    [[nodiscard]] bool isAvailable() const { return available_; }

    void schedule(Date due) override;
    void remove() override;

private:
    struct Command {
        QString program;
        QStringList arguments;
    };

    void enqueue(Command command);
    void startNext();
    void finished(const Command& command, int exitCode, const QString& output);

    Options options_;
    QString systemdRun_;
    QString systemctl_;
    bool available_ = false;
    std::deque<Command> waiting_;
    QProcess* running_ = nullptr;
    Command runningCommand_;
};

} // namespace keystrel
