// The canvas's caret and its scroll: the caret follows the typing position, the text scrolls to keep it
// in view, and the wheel scrolls it by hand.
#include "CanvasCaret.h"
#include "TypingTextCanvas.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <algorithm>

namespace keystrel {

void TypingTextCanvas::updateBlink() {
    caret_->setVisible(showsCaret_);
    caret_->setBlinking(showsCaret_ && caretBlinks_);
}

QPointF TypingTextCanvas::textOrigin() const {
    return {textInsetSide, textInsetTop - offset_};
}

void TypingTextCanvas::moveCaret(bool animated) {
    caret_->moveTo(caretRect(layout_, wrongEnd_, caretStyle_).translated(textOrigin()),
                   animated && isShown());
}

void TypingTextCanvas::scrollToCaret(bool animated) {
    // A finished run's heatmap is read from its first line, whole lines from the top.
    scrollTo(heatmap_ ? 0 : scrollTarget(layout_, wrongEnd_, height()), animated);
}

void TypingTextCanvas::scrollTo(qreal offset, bool animated) {
    if (offset == targetOffset_ && offset == offset_) {
        return;
    }
    targetOffset_ = offset;
    if (animated && isShown()) {
        scroll_.stop();
        scroll_.setStartValue(offset_);
        scroll_.setEndValue(offset);
        scroll_.start();
    } else {
        scroll_.stop();
        setOffset(offset);
    }
}

void TypingTextCanvas::setOffset(qreal offset) {
    offset_ = offset;
    moveCaret(false);
    updateEdgeFade();
    schedulePaint();
    update();
}

void TypingTextCanvas::updateEdgeFade() {
    auto fade = edgeFade(height(), layout_.usedHeight(), offset_);
    if (fade != fade_) {
        fade_ = fade;
        emit edgeFadeChanged();
    }
}

void TypingTextCanvas::wheelEvent(QWheelEvent* event) {
    auto largest = largestOffset(layout_.usedHeight(), height());
    if (!(largest > 0)) {
        event->ignore();
        return;
    }
    scroll_.stop();
    qreal delta = 0;
    if (!event->pixelDelta().isNull()) {
        delta = event->pixelDelta().y();
    } else {
        // A notch of the wheel is 120 units and scrolls the desktop's number of lines.
        delta = event->angleDelta().y() / 120.0 * QGuiApplication::styleHints()->wheelScrollLines() *
                layout_.lineHeight();
    }
    targetOffset_ = std::clamp(offset_ - delta, 0.0, largest);
    clearHoveredWord();
    setOffset(targetOffset_);
    event->accept();
}

} // namespace keystrel
