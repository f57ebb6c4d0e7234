#pragma once

#include <cstdint>

namespace keystrel {

// The one daily practice reminder, as the practice model and the application settings see it. Both
// operations are called on the main thread and never fail towards the caller.
class ReminderScheduling {
public:
    virtual ~ReminderScheduling() = default;
    // Replaces the pending reminder by one that quotes the user's recent speed (whole words per minute)
    // and day streak. Returns at once; the caller does not wait for it.
    virtual void reschedule(int64_t speed, int64_t streak) = 0;
    // Removes the pending reminder.
    virtual void cancel() = 0;
};

// Schedules nothing.
class NoReminders final : public ReminderScheduling {
public:
    void reschedule(int64_t, int64_t) override {}
    void cancel() override {}
};

} // namespace keystrel
