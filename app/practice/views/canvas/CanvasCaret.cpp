#include "CanvasCaret.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace keystrel {

namespace {

// A spring of mass 1, stiffness 43864.9 and damping 335.1 (a response of 0.03 s at a damping ratio of
// 0.8), released at rest: where it stands after a share of its settling time.
constexpr double stiffness = 43864.90844928604;
constexpr double damping = 335.10321638291134;
const double decay = damping / 2;
const double dampedFrequency = std::sqrt(stiffness - decay * decay);
// It counts as settled once its swing is below a thousandth of the way.
const double settlingSeconds = std::log(1000.0) / decay;

qreal springProgress(qreal progress) {
    if (progress >= 1) {
        return 1;
    }
    auto t = progress * settlingSeconds;
    return 1 - std::exp(-decay * t) *
                   (std::cos(dampedFrequency * t) + decay / dampedFrequency * std::sin(dampedFrequency * t));
}

} // namespace

CanvasCaret::CanvasCaret(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    pulse_.setLowOpacity(0.5);
    pulse_.setHalfPeriod(0.25);
    // Five blinks show where the text begins; then the caret stands still, and a page that waits for its
    // first keystroke draws nothing.
    pulse_.setCycles(5);
    connect(&pulse_, &SteppedPulse::valueChanged, this,
            [this] { setOpacity(baseOpacity_ * pulse_.value()); });
}

CanvasCaret::~CanvasCaret() {
    stopSpring();
}

void CanvasCaret::moveTo(const QRectF& frame, bool animated) {
    auto old = position();
    target_ = frame;
    if (QSizeF(width(), height()) != frame.size()) {
        setSize(frame.size());
        textureChanged_ = true;
        update();
    }
    if (animated && old != frame.topLeft()) {
        // The spring sets out from where the caret stands; its first step moves it.
        springFrom_ = old;
        springClock_.start();
        if (!springing_) {
            springing_ = true;
            StepClock::add(this, [this] { stepSpring(); });
        }
    } else {
        stopSpring();
        setPosition(frame.topLeft());
    }
}

void CanvasCaret::stepSpring() {
    const double progress = static_cast<double>(springClock_.nsecsElapsed()) / 1e9 / settlingSeconds;
    if (progress >= 1) {
        stopSpring();
        setPosition(target_.topLeft());
        return;
    }
    setPosition(springFrom_ + (target_.topLeft() - springFrom_) * springProgress(progress));
}

void CanvasCaret::stopSpring() {
    if (springing_) {
        springing_ = false;
        StepClock::remove(this);
    }
}

void CanvasCaret::setBaseOpacity(qreal opacity) {
    baseOpacity_ = opacity;
    setOpacity(baseOpacity_ * pulse_.value());
}

void CanvasCaret::setBlinking(bool blinking) {
    pulse_.setRunning(blinking);
}

void CanvasCaret::setColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    textureChanged_ = true;
    update();
}

QSGNode* CanvasCaret::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        textureChanged_ = true;
    }
    if (textureChanged_) {
        auto ratio = window()->effectiveDevicePixelRatio();
        QImage image(QSize(std::ceil(width() * ratio), std::ceil(height() * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color_);
        auto radius = std::min({1.25, width() / 2, height() / 2});
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
        painter.end();
        node->setTexture(window()->createTextureFromImage(image));
        textureChanged_ = false;
    }
    node->setRect(QRectF(0, 0, width(), height()));
    return node;
}

} // namespace keystrel
