#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Whether the window's last press came from the keyboard, for what opens on either a key or a click and
// should start differently (a menu opened from the keyboard highlights its first item). Only the
// window's own events are looked at: a key or a button reaches the window before its items.
class LastInput : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool fromKeyboard READ isFromKeyboard NOTIFY fromKeyboardChanged)

public:
    explicit LastInput(QObject* parent = nullptr);

    [[nodiscard]] QWindow* window() const { return window_; }
    void setWindow(QWindow* window);
    [[nodiscard]] bool isFromKeyboard() const { return fromKeyboard_; }

signals:
    void windowChanged();
    void fromKeyboardChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setFromKeyboard(bool fromKeyboard);

    QPointer<QWindow> window_;
    bool fromKeyboard_ = false;
};

} // namespace keystrel
