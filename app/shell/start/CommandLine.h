#pragma once

#include <optional>

namespace keystrel {

// Keystrel's command line, checked before the application, its window or any of its files exists: `--help`,
// `--help-all` (with the options of Qt's window system that Keystrel passes on) and `--version` print in the
// desktop's language and end; an option that is neither Keystrel's nor one of Qt's prints its error and the
// usage to standard error and ends with 1. The exit code when the program is to end here, else none.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char* argv[]);

// Whether the command line asks for the reminder alone (`--remind`, as the desktop's timer starts Keystrel),
// which shows no window.
[[nodiscard]] bool isReminderLaunch(int argc, char* argv[]);

} // namespace keystrel
