#include "CanvasCaret.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSignalBlocker>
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
    spring_.setDuration(static_cast<int>(std::ceil(settlingSeconds * 1000)));
    QEasingCurve curve;
    curve.setCustomType(springProgress);
    spring_.setEasingCurve(curve);
    connect(&spring_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setPosition(value.toPointF()); });
    pulse_.setLowOpacity(0.5);
    pulse_.setHalfPeriod(0.25);
    connect(&pulse_, &SteppedPulse::valueChanged, this,
            [this] { setOpacity(baseOpacity_ * pulse_.value()); });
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
        spring_.stop();
        {
            // A stopped animation given new values announces the value at its end: the caret would jump
            // to the target and back, and moved while the frame polishes, ask for a second frame.
            const QSignalBlocker quiet(spring_);
            spring_.setStartValue(old);
            spring_.setEndValue(frame.topLeft());
        }
        spring_.start();
    } else {
        spring_.stop();
        setPosition(frame.topLeft());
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
