#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <functional>

namespace keystrel::testing {

// The one application object that Qt's event delivery needs: a QCoreApplication, or a QGuiApplication
// where fonts or windows are used.
template <class Application = QCoreApplication> void ensureApplication() {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "keystrel_tests";
        static char* argv[] = {name, nullptr};
        new Application(argc, argv);
    }
}

inline void ensureCoreApplication() {
    ensureApplication();
}

// Runs the event loop until `done` holds or `most` has passed; tells whether `done` holds.
inline bool runEventsUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds most = std::chrono::seconds(10)) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    QTimer::singleShot(most, &loop, &QEventLoop::quit);
    poll.start(2);
    if (!done()) {
        loop.exec();
    }
    return done();
}

// Runs the event loop for a while, so that anything due in that time is delivered.
inline void runEventsFor(std::chrono::milliseconds time) {
    runEventsUntil([] { return false; }, time);
}

} // namespace keystrel::testing
