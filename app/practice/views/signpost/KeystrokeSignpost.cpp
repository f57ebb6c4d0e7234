#include "KeystrokeSignpost.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <atomic>
#include <optional>
#include <sys/resource.h>
#include <time.h>
#include <vector>

namespace keystrel {

Q_LOGGING_CATEGORY(keystrokeLog, "keystrel.keystroke", QtWarningMsg)

namespace KeystrokeSignpost {

namespace {

QElapsedTimer& clock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return timer;
}

// The CPU from the thread's clock, which the kernel brings up to date when read; getrusage's times lag by up
// to a scheduler tick.
ThreadUsage usage() {
    ThreadUsage used;
    timespec cpu{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0) {
        used.cpu = static_cast<qint64>(cpu.tv_sec) * 1'000'000'000 + cpu.tv_nsec;
    }
    rusage taken{};
    if (getrusage(RUSAGE_THREAD, &taken) == 0) {
        used.majorFaults = taken.ru_majflt;
        used.minorFaults = taken.ru_minflt;
        used.waits = taken.ru_nvcsw;
        used.preemptions = taken.ru_nivcsw;
    }
    return used;
}

struct Open {
    int number;
    qint64 start;
    ThreadUsage used;
};

std::optional<Open> open;
int count = 0;
bool observing = false;
// The latest key press not yet on screen, read by the render thread: its number and start time.
std::atomic<qint64> unshownStart{-1};
std::atomic<int> unshownNumber{0};
std::vector<QPointer<QQuickWindow>> watchedWindows;

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

// "Keystroke 12 Input: 3.250 ms (CPU 3.100 ms, 0 major and 2 minor page faults, 0 voluntary and 1
// involuntary context switches)": the interval `name` of the keystroke `number` (none outside one).
void report(int number, const char* name, qint64 start, const ThreadUsage& before) {
    const qint64 elapsed = clock().nsecsElapsed() - start;
    const ThreadUsage after = usage();
    const QByteArray interval = number > 0 ? QByteArray("Keystroke ") + QByteArray::number(number) +
                                                 (name ? QByteArray(" ") + name : QByteArray())
                                           : QByteArray(name);
    qCInfo(keystrokeLog,
           "%s: %.3f ms (CPU %.3f ms, %ld major and %ld minor page faults, %ld voluntary and %ld involuntary "
           "context switches)",
           interval.constData(), milliseconds(elapsed), milliseconds(after.cpu - before.cpu),
           after.majorFaults - before.majorFaults, after.minorFaults - before.minorFaults,
           after.waits - before.waits, after.preemptions - before.preemptions);
}

void watch(QQuickWindow* window) {
    if (!window) {
        return;
    }
    for (const auto& watched : watchedWindows) {
        if (watched == window) {
            return;
        }
    }
    watchedWindows.emplace_back(window);
    // Emitted on the render thread once a frame is on screen.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            auto start = unshownStart.exchange(-1);
            if (start >= 0) {
                qCInfo(keystrokeLog, "Keystroke %d frame: %.3f ms", unshownNumber.load(),
                       milliseconds(clock().nsecsElapsed() - start));
            }
        },
        Qt::DirectConnection);
}

} // namespace

void begin(QQuickWindow* window) {
    if (!keystrokeLog().isInfoEnabled()) {
        return;
    }
    if (open) {
        end();
    }
    auto now = clock().nsecsElapsed();
    open = Open{++count, now, usage()};
    unshownNumber = count;
    unshownStart = now;
    watch(window);
    if (!observing) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [] { end(); });
            observing = true;
        }
    }
}

void end() {
    if (!open) {
        return;
    }
    report(open->number, nullptr, open->start, open->used);
    open.reset();
}

bool isOpen() {
    return open.has_value();
}

Interval::Interval(const char* name) : name_(name) {
    if (keystrokeLog().isInfoEnabled()) {
        number_ = open ? open->number : 0;
        used_ = usage();
        start_ = clock().nsecsElapsed();
    }
}

Interval::~Interval() {
    if (start_ >= 0) {
        report(number_, name_, start_, used_);
    }
}

} // namespace KeystrokeSignpost

} // namespace keystrel
