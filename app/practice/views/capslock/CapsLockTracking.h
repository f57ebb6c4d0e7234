#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace keystrel {

// Keeps `capsLock` equal to the keyboard's Caps Lock while `active`: read from the X server when it
// becomes active and each time the application is activated (Caps Lock may have been pressed in another
// application), and from the Lock bit of every key event the application receives. Wayland has no way to
// ask, so there it follows key events only.
class CapsLockTracking : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool capsLock READ capsLock NOTIFY capsLockChanged)

public:
    explicit CapsLockTracking(QObject* parent = nullptr);
    ~CapsLockTracking() override;

    [[nodiscard]] bool isActive() const { return active_; }
    void setActive(bool active);
    [[nodiscard]] bool capsLock() const { return capsLock_; }

    // The Lock bit of a key event's native modifiers (the X11 state, or xkb's modifier mask).
    [[nodiscard]] static bool lockBit(quint32 nativeModifiers);
    // Caps Lock as the X server has it now; nothing on another platform.
    [[nodiscard]] static std::optional<bool> queryCapsLock();

signals:
    void activeChanged();
    void capsLockChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCapsLock(bool on);
    void readFromServer();

    bool active_ = false;
    bool capsLock_ = false;
    QMetaObject::Connection activation_;
};

} // namespace keystrel
