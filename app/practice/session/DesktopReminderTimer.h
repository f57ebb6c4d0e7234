#pragma once

#include "data/db/Date.h"

namespace keystrel {

// A timer of the desktop's own that shows the pending reminder at its time while Keystrel is not running (it
// starts `keystrel --remind`). `NotificationReminders` keeps it in step with the pending request.
class DesktopReminderTimer {
public:
    virtual ~DesktopReminderTimer() = default;
    // Replaces any timer set before by one due at `due`.
    virtual void schedule(Date due) = 0;
    // Removes the timer, where there is one.
    virtual void remove() = 0;
};

} // namespace keystrel
