#include "StartupProbe.h"

#include <QCoreApplication>
#include <QQuickWindow>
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
    if (!path.isEmpty()) {
        m_descriptor = open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    }
}

void StartupProbe::mark(std::string_view step) const {
    if (!isActive()) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::string line =
        std::string(step) + ' ' +
        std::to_string(static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec) + '\n';
    [[maybe_unused]] auto written = write(m_descriptor, line.data(), line.size());
}

void StartupProbe::watch(QQuickWindow* window) {
    if (!isActive() || window == nullptr) {
        return;
    }
    connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            mark("frame");
            close(m_descriptor);
            m_descriptor = -1;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        },
        Qt::SingleShotConnection);
}

} // namespace keystrel
