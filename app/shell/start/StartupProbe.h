#pragma once

#include <QObject>
#include <string_view>

class QQuickWindow;

namespace keystrel {

// For the start-up benchmark: when KEYSTREL_STARTUP_PROBE names a file or a named pipe, each start-up step
// writes one line "<step> <CLOCK_MONOTONIC nanoseconds>" to it, and once the main window has swapped its
// first frame the probe writes "frame …" and the application quits. A file that is not there is made (the
// user's own, 0600); one that cannot be opened is named on standard error, and the application still quits
// after its first frame.
class StartupProbe : public QObject {
    Q_OBJECT

public:
    static constexpr const char* variable = "KEYSTREL_STARTUP_PROBE";

    // The process-wide probe; inactive without the variable.
    static StartupProbe& shared();

    void mark(std::string_view step) const;
    // Marks the first frame of `window` and quits after it.
    void watch(QQuickWindow* window);

private:
    StartupProbe();
    bool requested_ = false;
    int descriptor_ = -1;
};

} // namespace keystrel
