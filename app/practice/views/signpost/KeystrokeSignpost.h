#pragma once

#include <QLoggingCategory>

class QQuickWindow;

namespace keystrel {

// "keystrel.keystroke", off by default: QT_LOGGING_RULES="keystrel.keystroke.info=true" turns it on.
Q_DECLARE_LOGGING_CATEGORY(keystrokeLog)

// Marks how long the application takes for each keystroke: a "Keystroke" interval from the key press
// until the main loop is about to wait for the next event, and the time from the key press until the
// window has shown the frame it caused. Both are lines of the category above; when it is off, a keystroke
// costs one check of it. Each interval's line names its keystroke and says what the main thread did in it
// besides taking time, so that a long one tells a busy thread from one that waited.
namespace KeystrokeSignpost {

// The main thread's own CPU, page faults (a major one waited for the disk) and context switches (a
// voluntary one waited for a read, a lock or a reply; an involuntary one gave the core to another thread).
struct ThreadUsage {
    qint64 cpu = 0;
    long majorFaults = 0;
    long minorFaults = 0;
    long waits = 0;
    long preemptions = 0;
};

// Called by the typing field for every key press it accepts; the frame is the next one of `window`.
void begin(QQuickWindow* window);
// Ends the open interval; run by the main loop's observer.
void end();
// Whether an interval is open, for tests.
[[nodiscard]] bool isOpen();

// A named interval within a keystroke, such as the model's "Input", on the same category, named after the
// keystroke open when it began.
class Interval {
public:
    explicit Interval(const char* name);
    ~Interval();
    Interval(const Interval&) = delete;
    Interval& operator=(const Interval&) = delete;

private:
    const char* name_;
    int number_ = 0;
    ThreadUsage used_;
    qint64 start_ = -1;
};

} // namespace KeystrokeSignpost

} // namespace keystrel
