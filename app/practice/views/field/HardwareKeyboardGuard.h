#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QKeyEvent;
class QObject;

namespace keystrel {

// Which key events count as keystrokes of a physical keyboard. The default takes key presses that the
// window system delivered to the window (spontaneous ones; Qt Quick hands them on to the item as sent
// events, so the guard notes them at the window); events that the application posted to itself do not
// count. On X11 the application also drops, before Qt sees them, key events that another program sent
// with XSendEvent while a guarded typing field has the focus (`X11SentKeyFilter`). Keys injected through
// the XTest extension (xdotool without a window, on-screen keyboards) look like the hardware's and
// cannot be told apart.
struct HardwareKeyboardGuard {
    std::function<bool(const QKeyEvent&)> isHardwareKeyEvent = isSpontaneousKeyPress;
    // When false the field takes every key event, as a plain text field would.
    bool enforcesVerifiedKeyDown = true;

    static bool isSpontaneousKeyPress(const QKeyEvent& event);
    // Starts noting the key presses that reach a window from the window system; once per process.
    static void watchWindowKeyPresses();
};

// Drops X11 key events marked as sent by a program while the focus is on a field whose guard enforces.
// While a typing field has the focus it also ends a pending composition when a key is pressed with Ctrl:
// Qt's compose support would otherwise take Ctrl+N after a dead key as "ń", and the shortcut would be lost.
class X11SentKeyFilter : public QAbstractNativeEventFilter {
public:
    // Installed once, on the X11 platform only.
    static void install();
    // Whether a native XCB event is a sent key event that the focused object refuses.
    static bool drops(const void* xcbEvent, QObject* focus);
    // Whether a native XCB event is a key press with Ctrl held while a typing field has the focus.
    static bool endsComposition(const void* xcbEvent, QObject* focus);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

} // namespace keystrel
