#pragma once

#include <QObject>
#include <chrono>
#include <memory>

class QSocketNotifier;

namespace keystrel {

// A single-shot timer on CLOCK_BOOTTIME, which goes on counting while the computer sleeps, so a reminder due
// in a day fires a day later even across a suspend (Qt's timers count on the monotonic clock, which stops).
class BootClockTimer final : public QObject {
    Q_OBJECT

public:
    explicit BootClockTimer(QObject* parent = nullptr);
    ~BootClockTimer() override;
    BootClockTimer(const BootClockTimer&) = delete;
    BootClockTimer& operator=(const BootClockTimer&) = delete;

    // Replaces any pending deadline. Throws std::system_error when the kernel gives no timer.
    void start(std::chrono::milliseconds delay);
    void stop();
    [[nodiscard]] bool isActive() const noexcept { return active_; }

signals:
    void timeout();

private:
    void open();
    void expired();

    int descriptor_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
};

} // namespace keystrel
