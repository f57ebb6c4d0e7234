#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>

class QSocketNotifier;

namespace keystrel {

// Time since boot that keeps counting while the computer is suspended (CLOCK_BOOTTIME), unlike the
// monotonic clock behind Qt's timers, which stands still then.
[[nodiscard]] std::chrono::nanoseconds bootClockNow();

// A one-shot timer on the boot clock: a span that ends during a suspend fires as soon as the computer
// wakes. Main thread only.
class BootClockTimer : public QObject {
    Q_OBJECT

public:
    explicit BootClockTimer(QObject* parent = nullptr);
    ~BootClockTimer() override;

    // Replaces a running span; a span of zero or less fires at the next pass of the event loop.
    void start(std::chrono::nanoseconds span);
    void stop();
    [[nodiscard]] bool isActive() const noexcept { return m_active; }

signals:
    void timeout();

private:
    void expired();

    int m_descriptor = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_active = false;
    // Tells a queued zero-length run apart from the runs that replaced it.
    std::uint64_t m_fallbackRun = 0;
};

} // namespace keystrel
