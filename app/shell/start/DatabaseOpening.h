#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace keystrel {

class AppDatabase;

// Opens the database on a thread of its own while the main thread waits in an event loop. An opening that
// takes longer than `quiet` (an update of a long history, a slow disk) gets a window that says what is
// happening, until it ends; the window cannot be closed meanwhile. Returns what `open` gave and throws what
// it threw.
std::shared_ptr<AppDatabase>
openShowingProgress(const std::function<std::shared_ptr<AppDatabase>()>& open,
                    std::chrono::milliseconds quiet = std::chrono::milliseconds(300));

} // namespace keystrel
