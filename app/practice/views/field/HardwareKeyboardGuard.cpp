#include "HardwareKeyboardGuard.h"

#include "TypingInputField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <mutex>
#include <xcb/xcb.h>

namespace keystrel {

namespace {

// The last key press the window system delivered to a window, which Qt Quick then sends on to the focus
// item as the same event object.
class WindowKeyWitness : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            witnessed = event->spontaneous() ? key : nullptr;
            timestamp = key->timestamp();
        }
        return false;
    }

    const QKeyEvent* witnessed = nullptr;
    quint64 timestamp = 0;
};

WindowKeyWitness* witness = nullptr;

} // namespace

bool HardwareKeyboardGuard::isSpontaneousKeyPress(const QKeyEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    // The address alone could be that of a later event: the time stamp must match too.
    return event.spontaneous() ||
           (witness && witness->witnessed == &event && witness->timestamp == event.timestamp());
}

void HardwareKeyboardGuard::watchWindowKeyPresses() {
    // The witness goes with the application it watches; a later application gets one of its own.
    if (witness != nullptr) {
        return;
    }
    auto* application = QCoreApplication::instance();
    witness = new WindowKeyWitness;
    witness->setParent(application);
    QObject::connect(witness, &QObject::destroyed, [] { witness = nullptr; });
    application->installEventFilter(witness);
}

void X11SentKeyFilter::install() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // Kept for the life of the process, so that nothing is left unfreed at its end.
            static X11SentKeyFilter filter;
            QCoreApplication::instance()->installNativeEventFilter(&filter);
        }
    });
}

bool X11SentKeyFilter::drops(const void* xcbEvent, QObject* focus) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    // The top bit of the type marks an event that a client sent.
    const auto type = event->response_type & ~0x80;
    if ((type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) || !(event->response_type & 0x80)) {
        return false;
    }
    const auto* field = qobject_cast<TypingInputField*>(focus);
    return field != nullptr && field->enforcesVerifiedKeyDown();
}

bool X11SentKeyFilter::endsComposition(const void* xcbEvent, QObject* focus) {
    const auto* event = static_cast<const xcb_generic_event_t*>(xcbEvent);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS ||
        qobject_cast<TypingInputField*>(focus) == nullptr) {
        return false;
    }
    return (static_cast<const xcb_key_press_event_t*>(xcbEvent)->state & XCB_MOD_MASK_CONTROL) != 0;
}

bool X11SentKeyFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    auto* focus = QGuiApplication::focusObject();
    if (endsComposition(message, focus)) {
        QGuiApplication::inputMethod()->reset();
    }
    return drops(message, focus);
}

} // namespace keystrel
