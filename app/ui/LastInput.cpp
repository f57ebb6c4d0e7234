#include "LastInput.h"

#include <QEvent>

namespace keystrel {

LastInput::LastInput(QObject* parent) : QObject(parent) {}

void LastInput::setWindow(QWindow* window) {
    if (window_ == window)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
    emit windowChanged();
}

bool LastInput::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    // A shortcut's key (F10, a mnemonic) is offered to the window as this, and never arrives as a press.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        setFromKeyboard(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setFromKeyboard(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void LastInput::setFromKeyboard(bool fromKeyboard) {
    if (fromKeyboard_ == fromKeyboard)
        return;
    fromKeyboard_ = fromKeyboard;
    emit fromKeyboardChanged();
}

} // namespace keystrel
