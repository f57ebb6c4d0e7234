#include "BootClock.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(bootClockLog, "shell")

namespace keystrel {

std::chrono::nanoseconds bootClockNow() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

BootClockTimer::BootClockTimer(QObject* parent) : QObject(parent) {
    m_descriptor = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_descriptor < 0) {
        qCCritical(bootClockLog).noquote() << QStringLiteral("Creating a boot clock timer failed: %1")
                                                  .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    m_notifier->setEnabled(false);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &BootClockTimer::expired);
}

BootClockTimer::~BootClockTimer() {
    m_notifier.reset();
    if (m_descriptor >= 0) {
        close(m_descriptor);
    }
}

void BootClockTimer::start(std::chrono::nanoseconds span) {
    stop();
    m_active = true;
    if (span <= std::chrono::nanoseconds::zero() || m_descriptor < 0) {
        // Without a timer descriptor the span is kept on Qt's clock, which misses a suspend but still fires.
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
        QTimer::singleShot(std::max<std::int64_t>(milliseconds, 0), this,
                           [this, generation = ++m_fallbackRun] {
                               if (generation == m_fallbackRun && m_active) {
                                   m_active = false;
                                   emit timeout();
                               }
                           });
        return;
    }
    itimerspec value{};
    value.it_value.tv_sec = static_cast<time_t>(span.count() / 1'000'000'000);
    value.it_value.tv_nsec = static_cast<long>(span.count() % 1'000'000'000);
    timerfd_settime(m_descriptor, 0, &value, nullptr);
    m_notifier->setEnabled(true);
}

void BootClockTimer::stop() {
    m_active = false;
    ++m_fallbackRun;
    if (m_descriptor >= 0) {
        itimerspec disarmed{};
        timerfd_settime(m_descriptor, 0, &disarmed, nullptr);
        m_notifier->setEnabled(false);
        std::uint64_t expirations = 0;
        [[maybe_unused]] auto drained = read(m_descriptor, &expirations, sizeof expirations);
    }
}

void BootClockTimer::expired() {
    std::uint64_t expirations = 0;
    if (read(m_descriptor, &expirations, sizeof expirations) != sizeof expirations || !m_active) {
        return;
    }
    m_notifier->setEnabled(false);
    m_active = false;
    emit timeout();
}

} // namespace keystrel
