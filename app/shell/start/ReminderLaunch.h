#pragma once

namespace keystrel {

// `keystrel --remind`, which the desktop's timer starts at the reminder's time, whether Keystrel runs or not.
// It opens no window: where no Keystrel runs (a running one shows its own reminder), reminders are on and the
// stored reminder is due, it shows it and waits until it is closed, for a day at most. A click opens the
// practice page of the Keystrel that runs by then, or of one it starts, with the activation token that the
// notification service gave for the click. Gives the exit code: 1 when the reminder could not be shown.
[[nodiscard]] int runReminderLaunch(int argc, char* argv[]);

} // namespace keystrel
