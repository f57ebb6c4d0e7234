#include "KeyboardFingersItem.h"

#include <QPainter>
#include <QPainterPath>

namespace keystrel {

namespace {

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

void paintPart(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& stroke,
               double lineWidth) {
    painter.fillPath(path, fill);
    QPen pen(stroke, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(path, pen);
}

} // namespace

KeyboardFingers::Pose interpolatedPose(const KeyboardFingers::Pose& from, const KeyboardFingers::Pose& to,
                                       double progress) {
    auto pose = to;
    for (auto finger : allFingers) {
        auto& now = pose.fingers[indexOf(finger)];
        const auto& before = from.fingers[indexOf(finger)];
        if (!now || !before) {
            continue;
        }
        now->tip = {mix(before->tip.x, now->tip.x, progress), mix(before->tip.y, now->tip.y, progress)};
        now->angle = mix(before->angle, now->angle, progress);
        now->length = mix(before->length, now->length, progress);
    }
    for (std::size_t i = 0; i < pose.palms.size(); ++i) {
        auto& palm = pose.palms[i];
        const auto& before = from.palms[i];
        auto x = mix(before.frame.x, palm.frame.x, progress);
        auto y = mix(before.frame.y, palm.frame.y, progress);
        palm.pivot = {palm.pivot.x + x - palm.frame.x, palm.pivot.y + y - palm.frame.y};
        palm.frame.x = x;
        palm.frame.y = y;
        palm.tilt = mix(before.tilt, palm.tilt, progress);
    }
    return pose;
}

KeyboardFingersItem::KeyboardFingersItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    animation_.setDuration(130);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.2, 0), QPointF(0, 1), QPointF(1, 1));
    animation_.setEasingCurve(curve);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (from_ && target_) {
            shown_ = interpolatedPose(*from_, *target_, value.toDouble());
            update();
        }
    });
    connect(this, &KeyboardFingersItem::colorsChanged, this, [this] { update(); });
}

void KeyboardFingersItem::setModel(KeyboardGuideModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        connect(model_, &KeyboardGuideModel::guideChanged, this, &KeyboardFingersItem::refresh);
        connect(model_, &KeyboardGuideModel::geometryChanged, this, &KeyboardFingersItem::refresh);
    }
    emit modelChanged();
    refresh();
}

void KeyboardFingersItem::refresh() {
    auto hadHands = hasHands();
    std::optional<KeyboardFingers::Pose> next;
    if (model_) {
        if (auto fingers = KeyboardFingers::create(model_->geometry())) {
            next = fingers->pose(model_->guide());
        }
    }
    if (next == target_) {
        return;
    }
    animation_.stop();
    // A resize changes every coordinate: only a new guide on the same keyboard is animated.
    auto sameKeyboard = target_ && next && target_->strokeWidth == next->strokeWidth;
    if (!reduceMotion_ && shown_ && sameKeyboard) {
        from_ = shown_;
        target_ = next;
        animation_.start();
    } else {
        from_.reset();
        target_ = next;
        shown_ = next;
        update();
    }
    if (hadHands != hasHands()) {
        emit hasHandsChanged();
    }
}

void KeyboardFingersItem::paint(QPainter* painter) {
    if (!shown_) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const auto& pose = *shown_;
    auto active = pose.isError ? errorColor_ : accentColor_;
    for (const auto& palm : pose.palms) {
        QPainterPath path;
        path.addRoundedRect(QRectF(palm.frame.x, palm.frame.y, palm.frame.width, palm.frame.height),
                            palm.cornerSize.width, palm.cornerSize.height);
        QTransform turn;
        turn.translate(palm.pivot.x, palm.pivot.y);
        turn.rotate(palm.tilt);
        turn.translate(-palm.pivot.x, -palm.pivot.y);
        paintPart(*painter, turn.map(path), withOpacity(neutralColor_, 18.0 / 255),
                  withOpacity(neutralColor_, 64.0 / 255), pose.strokeWidth);
    }
    for (auto finger : allFingers) {
        const auto& part = pose.fingers[indexOf(finger)];
        if (!part) {
            continue;
        }
        QPainterPath path;
        path.addRoundedRect(
            QRectF(-part->width / 2, -part->width / 2, part->width, part->length + part->width),
            part->width / 2, part->width / 2);
        QTransform place;
        place.translate(part->tip.x, part->tip.y);
        place.rotate(part->angle);
        auto color = part->isActive ? active : neutralColor_;
        paintPart(*painter, place.map(path), withOpacity(color, (part->isActive ? 48.0 : 18.0) / 255),
                  withOpacity(color, (part->isActive ? 230.0 : 64.0) / 255), pose.strokeWidth);
    }
}

} // namespace keystrel
