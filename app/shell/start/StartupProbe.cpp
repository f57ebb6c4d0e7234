/*
 * Records when start-up steps happen and ends the process after the first frame, for benchmarking.
 * The constructor reads the environment once and opens the target; mark appends a timed line to
 * it, and watch arms the final step on the window. The descriptor is the shared state: it is -1
 * when nothing was opened and again after the first frame, and mark then does nothing.
 */
#include "StartupProbe.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <time.h>
#include <unistd.h>

namespace keystrel {

StartupProbe& StartupProbe::shared() {
    static StartupProbe probe;
    return probe;
}

StartupProbe::StartupProbe() {
    const QByteArray path = qgetenv(variable);
    if (path.isEmpty()) {
        return;
    }
    requested_ = true;
    // Without O_NONBLOCK, opening a named pipe for writing waits until a reader has it open.
    descriptor_ = open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ < 0) {
        // Whoever set the variable waits for the quit after the first frame, so the start goes on and quits
        // then; only the steps go unrecorded, and this says why.
        std::fprintf(stderr, "Keystrel: the start-up probe %s=%s was not opened: %s\n", variable,
                     path.constData(), std::strerror(errno));
    }
}

void StartupProbe::mark(std::string_view step) const {
    if (descriptor_ < 0) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds are widened before the multiplication: 5 s and 20 ns are written as 5000000020.
    const std::string line =
        std::string(step) + ' ' +
        std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec) + '\n';
    [[maybe_unused]] auto written = write(descriptor_, line.data(), line.size());
}

void StartupProbe::watch(QQuickWindow* window) {
    if (!requested_ || window == nullptr) {
        return;
    }
    // With a threaded render loop the signal comes from the render thread; `this` as context
    // brings the lambda to the probe's own thread.
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            mark("frame");
            if (descriptor_ >= 0) {
                close(descriptor_);
                descriptor_ = -1;
            }
            // Queued, so the quit runs from the event loop and not inside this handler.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

} // namespace keystrel
