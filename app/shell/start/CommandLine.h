#pragma once

#include <optional>

namespace keystrel {

// `keystrel --help` and `keystrel --version`: printed in the desktop's language before the application,
// its window or any of its files exists. The exit code when the arguments asked for one of them, else none;
// every other argument is left to Qt and the application.
[[nodiscard]] std::optional<int> answerCommandLine(int argc, char* argv[]);

} // namespace keystrel
