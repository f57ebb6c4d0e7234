#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace keystrel {

// An action that any thread may call: each call runs `action` later on the main thread, unless `receiver`
// is gone by then. Make it on the main thread.
inline std::function<void()> onMainThread(QObject* receiver, std::function<void()> action) {
    return [target = QPointer<QObject>(receiver), action = std::move(action)] {
        // The application object outlives every model, so posting to it is safe from any thread; the pointer
        // is read only on the main thread, where the receiver is deleted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, action] {
                if (target) {
                    action();
                }
            },
            Qt::QueuedConnection);
    };
}

} // namespace keystrel
