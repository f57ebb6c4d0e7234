/*
 * Runs a one-shot timer on the boot-time clock, which also counts time spent suspended. start()
 * creates the descriptor on first use and arms it, the notifier reports the expiry to the event
 * loop, and expired() emits timeout().
 */
#include "app/support/BootClockTimer.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <system_error>
#include <unistd.h>

namespace keystrel {

BootClockTimer::BootClockTimer(QObject* parent) : QObject(parent) {}

BootClockTimer::~BootClockTimer() {
    // The notifier watches the descriptor, so it has to go before the descriptor is closed.
    notifier_.reset();
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void BootClockTimer::open() {
    if (descriptor_ >= 0) {
        return;
    }
    descriptor_ = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), "Creating a boot-time timer");
    }
    notifier_ = std::make_unique<QSocketNotifier>(descriptor_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &BootClockTimer::expired);
}

void BootClockTimer::start(std::chrono::milliseconds delay) {
    open();
    // A zero expiry would disarm the timer: the earliest deadline is one nanosecond away.
    const auto due = std::max(std::chrono::nanoseconds(delay), std::chrono::nanoseconds(1));
    itimerspec deadline{};
    // Splits the delay because tv_nsec must stay below one second: 1500 ms gives 1 s and
    // 500,000,000 ns. The interval stays zero, so the timer fires once.
    deadline.it_value.tv_sec = static_cast<time_t>(due.count() / 1'000'000'000);
    deadline.it_value.tv_nsec = static_cast<long>(due.count() % 1'000'000'000);
    if (::timerfd_settime(descriptor_, 0, &deadline, nullptr) != 0) {
        throw std::system_error(errno, std::generic_category(), "Setting a boot-time timer");
    }
    active_ = true;
}

void BootClockTimer::stop() {
    if (descriptor_ >= 0) {
        const itimerspec disarmed{};
        ::timerfd_settime(descriptor_, 0, &disarmed, nullptr);
    }
    active_ = false;
}

void BootClockTimer::expired() {
    std::uint64_t expirations = 0;
    // Reading clears the expiry, or the notifier would keep firing.
    if (::read(descriptor_, &expirations, sizeof expirations) != sizeof expirations || !active_) {
        return;
    }
    // Cleared before the signal, so a slot can call start() again.
    active_ = false;
    emit timeout();
}

} // namespace keystrel
