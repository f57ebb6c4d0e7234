#pragma once

#include "app/ui/SteppedPulse.h"

#include <QColor>
#include <QElapsedTimer>
#include <QQuickItem>

namespace keystrel {

// The caret of the practice text, an item of its own above the drawn lines: a keystroke moves it and
// starts at most one short spring, and never repaints the text. The spring steps on the keyboard's clock
// of 30 steps a second, so that its frames are those the hands' glide and the runner draw anyway. It
// blinks five times once the run waits for its first keystroke.
class CanvasCaret : public QQuickItem {
    Q_OBJECT

public:
    explicit CanvasCaret(QQuickItem* parent = nullptr);
    ~CanvasCaret() override;

    // The caret's frame in its parent's coordinates; a spring carries it there when animated.
    void moveTo(const QRectF& frame, bool animated);
    [[nodiscard]] QRectF target() const { return target_; }
    // 0.35 for a block caret, 1 otherwise; the blink pulses down to half of it.
    void setBaseOpacity(qreal opacity);
    [[nodiscard]] qreal baseOpacity() const { return baseOpacity_; }
    void setBlinking(bool blinking);
    [[nodiscard]] bool isBlinking() const { return pulse_.isRunning(); }
    [[nodiscard]] bool isMoving() const { return springing_; }
    void setColor(const QColor& color);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void stepSpring();
    void stopSpring();

    QRectF target_;
    QColor color_;
    qreal baseOpacity_ = 1;
    bool textureChanged_ = true;
    SteppedPulse pulse_;
    QPointF springFrom_;
    QElapsedTimer springClock_;
    bool springing_ = false;
};

} // namespace keystrel
