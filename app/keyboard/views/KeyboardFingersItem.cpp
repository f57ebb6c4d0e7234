#include "KeyboardFingersItem.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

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

HandShapeItem::HandShapeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void HandShapeItem::setShape(const QPainterPath& outline, const QColor& fill, const QColor& stroke,
                             qreal lineWidth) {
    if (outline == outline_ && fill == fill_ && stroke == stroke_ && lineWidth == lineWidth_) {
        return;
    }
    outline_ = outline;
    fill_ = fill;
    stroke_ = stroke;
    lineWidth_ = lineWidth;
    setVisible(!outline.isEmpty());
    // Room for the stroke, centred on the outline, and the edge's smoothing.
    auto margin = lineWidth / 2 + 1;
    auto bounds = outline.boundingRect().adjusted(-margin, -margin, margin, margin);
    QRectF snapped(QPointF(std::floor(bounds.left()), std::floor(bounds.top())),
                   QPointF(std::ceil(bounds.right()), std::ceil(bounds.bottom())));
    setPosition(snapped.topLeft());
    setSize(snapped.size());
    path_ = outline.translated(-snapped.topLeft());
    update();
}

void HandShapeItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    paintPart(*painter, path_, fill_, stroke_, lineWidth_);
}

KeyboardFingersItem::KeyboardFingersItem(QQuickItem* parent) : QQuickItem(parent) {
    for (auto& part : parts_) {
        part = new HandShapeItem(this);
        part->setVisible(false);
    }
    animation_.setDuration(130);
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.2, 0), QPointF(0, 1), QPointF(1, 1));
    animation_.setEasingCurve(curve);
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (from_ && target_) {
            shown_ = interpolatedPose(*from_, *target_, value.toDouble());
            showPose();
        }
    });
    connect(this, &KeyboardFingersItem::colorsChanged, this, &KeyboardFingersItem::showPose);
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
        showPose();
    }
    if (hadHands != hasHands()) {
        emit hasHandsChanged();
    }
}

void KeyboardFingersItem::showPose() {
    if (!shown_) {
        for (auto* part : parts_) {
            part->setShape({}, {}, {}, 0);
        }
        return;
    }
    const auto& pose = *shown_;
    auto active = pose.isError ? errorColor_ : accentColor_;
    std::size_t next = 0;
    for (const auto& palm : pose.palms) {
        QPainterPath path;
        path.addRoundedRect(QRectF(palm.frame.x, palm.frame.y, palm.frame.width, palm.frame.height),
                            palm.cornerSize.width, palm.cornerSize.height);
        QTransform turn;
        turn.translate(palm.pivot.x, palm.pivot.y);
        turn.rotate(palm.tilt);
        turn.translate(-palm.pivot.x, -palm.pivot.y);
        parts_[next++]->setShape(turn.map(path), withOpacity(neutralColor_, 18.0 / 255),
                                 withOpacity(neutralColor_, 64.0 / 255), pose.strokeWidth);
    }
    for (auto finger : allFingers) {
        auto* item = parts_[next++];
        const auto& part = pose.fingers[indexOf(finger)];
        if (!part) {
            item->setShape({}, {}, {}, 0);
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
        item->setShape(place.map(path), withOpacity(color, (part->isActive ? 48.0 : 18.0) / 255),
                       withOpacity(color, (part->isActive ? 230.0 : 64.0) / 255), pose.strokeWidth);
    }
}

} // namespace keystrel
