/*
 * Carries quit signals from the handler to the Qt event loop through a non-blocking pipe. The pipe
 * and the handlers belong to the whole process, so only one instance may live at a time.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace keystrel {

namespace {

int quitPipe[2] = {-1, -1};
constexpr std::array quitSignals{SIGTERM, SIGINT, SIGHUP};

void requestQuit(int) {
    const char byte = 1;
    [[maybe_unused]] auto written = write(quitPipe[1], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Emptying the pipe turns several pending signals into one quit request; the read returns
        // at once when nothing is left, because the pipe does not block.
        while (read(quitPipe[0], bytes, sizeof bytes) > 0) {
        }
        emit quitRequested();
    });
    struct sigaction action {};
    action.sa_handler = requestQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : quitSignals) {
        sigaction(signal, &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    // The handlers are taken away first, so that no later signal writes to a closed or reused
    // descriptor.
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int signal : quitSignals) {
        sigaction(signal, &defaults, nullptr);
    }
    delete notifier_;
    notifier_ = nullptr;
    for (int& end : quitPipe) {
        if (end >= 0) {
            close(end);
            end = -1;
        }
    }
}

} // namespace keystrel
