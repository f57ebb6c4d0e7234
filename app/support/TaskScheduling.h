#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace keystrel {

// One timed call that has not happened yet. Destroying the handle cancels it.
class ScheduledCall {
public:
    virtual ~ScheduledCall() = default;
};

// The timers of the practice model (the starting lights, the time-limit passes, the album countdown and the
// floor of the analysing state), behind one interface so that tests can move time by hand.
class TaskScheduling {
public:
    virtual ~TaskScheduling() = default;
    // Calls `action` on the main thread once `delay` has passed, unless the handle is destroyed first.
    [[nodiscard]] virtual std::unique_ptr<ScheduledCall> schedule(std::chrono::milliseconds delay,
                                                                  std::function<void()> action) = 0;
};

// Qt's precise single-shot timers on the main thread. They count on the monotonic clock, which stands
// still while the computer sleeps; the time-limit passes read the typing clock for the elapsed time itself.
class TimerScheduling final : public TaskScheduling {
public:
    [[nodiscard]] std::unique_ptr<ScheduledCall> schedule(std::chrono::milliseconds delay,
                                                          std::function<void()> action) override;
};

} // namespace keystrel
