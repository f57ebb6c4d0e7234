#include "KeystrokeSignpost.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <atomic>
#include <optional>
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

struct Open {
    int number;
    qint64 start;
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
    open = Open{++count, now};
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
    qCInfo(keystrokeLog, "Keystroke %d: %.3f ms", open->number,
           milliseconds(clock().nsecsElapsed() - open->start));
    open.reset();
}

bool isOpen() {
    return open.has_value();
}

Interval::Interval(const char* name) : name_(name) {
    if (keystrokeLog().isInfoEnabled()) {
        start_ = clock().nsecsElapsed();
    }
}

Interval::~Interval() {
    if (start_ >= 0) {
        qCInfo(keystrokeLog, "%s: %.3f ms", name_, milliseconds(clock().nsecsElapsed() - start_));
    }
}

} // namespace KeystrokeSignpost

} // namespace keystrel
