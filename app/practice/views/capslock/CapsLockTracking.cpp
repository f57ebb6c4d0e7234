/*
 * Merges two sources of the Caps Lock state in setCapsLock(): a pointer query to the X server and
 * the native modifiers of key events seen by a filter on the whole application. Activation queries
 * the server, installs the filter and listens for the application coming to the front;
 * deactivation takes both away again. Signals go out only when a value really changes.
 */
#include "CapsLockTracking.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <memory>
#include <xcb/xcb.h>

namespace keystrel {

CapsLockTracking::CapsLockTracking(QObject* parent) : QObject(parent) {}

CapsLockTracking::~CapsLockTracking() {
    // Takes the filter and the connection away; an inactive object returns from this at once.
    setActive(false);
}

void CapsLockTracking::setActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    if (active_) {
        // Read before activeChanged goes out, so that its listeners find the server's state
        // already in place.
        readFromServer();
        QCoreApplication::instance()->installEventFilter(this);
        activation_ = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                              [this](Qt::ApplicationState state) {
                                  if (state == Qt::ApplicationActive) {
                                      readFromServer();
                                  }
                              });
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
        disconnect(activation_);
    }
    emit activeChanged();
}

bool CapsLockTracking::lockBit(quint32 nativeModifiers) {
    return (nativeModifiers & XCB_MOD_MASK_LOCK) != 0;
}

std::optional<bool> CapsLockTracking::queryCapsLock() {
    // Other platforms may offer the interface too (offscreen does) without a connection to a server.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    auto* connection = x11 ? x11->connection() : nullptr;
    if (!connection || xcb_connection_has_error(connection)) {
        return std::nullopt;
    }
    // Only the modifier mask of the reply is used, not the pointer's position, so the first
    // screen's root window will do.
    auto* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) {
        return std::nullopt;
    }
    // The call waits for the server's reply, which xcb allocates with malloc, hence free as the
    // deleter.
    std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr), &free);
    if (!reply) {
        return std::nullopt;
    }
    return (reply->mask & XCB_MOD_MASK_LOCK) != 0;
}

bool CapsLockTracking::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock) {
            // Its own event carries the state from before it: ask again once it is handled.
            QTimer::singleShot(0, this, [this] { readFromServer(); });
        } else if (key->nativeModifiers() != 0 || key->spontaneous()) {
            // A zero mask means off only in a spontaneous event; in a synthetic one it says
            // nothing and is passed over.
            setCapsLock(lockBit(key->nativeModifiers()));
        }
    }
    return QObject::eventFilter(watched, event);
}

void CapsLockTracking::readFromServer() {
    // Tests whether there is an answer, not whether the lock is on; without one the last state
    // stands.
    if (auto on = queryCapsLock()) {
        setCapsLock(*on);
    }
}

void CapsLockTracking::setCapsLock(bool on) {
    if (on == capsLock_) {
        return;
    }
    capsLock_ = on;
    emit capsLockChanged();
}

} // namespace keystrel
