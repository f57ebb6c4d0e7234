#include "KeyboardFingersItem.h"

#include "SteppedPulse.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace keystrel {

namespace {

std::atomic<int> pictureCount{0};

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

// The room a picture keeps around its outline for the stroke and the edge's smoothing.
double marginOf(double lineWidth) {
    return lineWidth / 2 + 1;
}

QRectF pictureBox(const KeyboardFingersItem::Part& part) {
    const double margin = marginOf(part.lineWidth);
    return part.shape.adjusted(-margin, -margin, margin, margin);
}

// Pictures are shared by the parts of equal shape and colours, at the device pixel ratio they were made for:
// sizes in quarter points, the line in hundredths.
KeyboardFingersItem::PictureKey pictureKey(const KeyboardFingersItem::Part& part, double scale) {
    return {{std::lround(part.shape.width() * 4), std::lround(part.shape.height() * 4),
             std::lround(part.corner.width() * 4), std::lround(part.corner.height() * 4),
             static_cast<long>(part.fill.rgba()), static_cast<long>(part.stroke.rgba()),
             std::lround(part.lineWidth * 100), std::lround(scale * 100)}};
}

constexpr int glideMilliseconds = 130;

// Enough for every key's pose of a layout (each key's finger at its own length, in the accent and the
// error colours): beyond that only the pictures of the pose shown are kept.
constexpr qsizetype maxPictures = 256;

// Device pixel rows drawn at a time. Qt's raster engine hands a fill of more than about a hundred rows to
// its thread pool, and on a busy machine the wake-ups cost more than the drawing.
constexpr int bandRows = 64;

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
    glideCurve_ = QEasingCurve(QEasingCurve::BezierSpline);
    glideCurve_.addCubicBezierSegment(QPointF(0.2, 0), QPointF(0, 1), QPointF(1, 1));
    connect(this, &KeyboardFingersItem::colorsChanged, this, &KeyboardFingersItem::showPose);
    connect(this, &QQuickItem::windowChanged, this, [this] {
        pictures_.clear();
        update();
    });
}

KeyboardFingersItem::~KeyboardFingersItem() {
    stopGlide();
}

void KeyboardFingersItem::startGlide() {
    glideClock_.start();
    if (!gliding_) {
        gliding_ = true;
        StepClock::add(this, [this] { stepGlide(); });
        emit glidingChanged();
    }
}

void KeyboardFingersItem::stepGlide() {
    const double progress = std::min(1.0, static_cast<double>(glideClock_.elapsed()) / glideMilliseconds);
    if (from_ && target_) {
        shown_ = interpolatedPose(*from_, *target_, glideCurve_.valueForProgress(progress));
        showPose();
    }
    if (progress >= 1) {
        stopGlide();
    }
}

void KeyboardFingersItem::stopGlide() {
    if (gliding_) {
        gliding_ = false;
        StepClock::remove(this);
        emit glidingChanged();
    }
}

int KeyboardFingersItem::drawnPictures() {
    return pictureCount.load();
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
    stopGlide();
    // A resize changes every coordinate: only a new guide on the same keyboard is animated.
    auto sameKeyboard = target_ && next && target_->strokeWidth == next->strokeWidth;
    if (!reduceMotion_ && shown_ && sameKeyboard) {
        from_ = shown_;
        target_ = next;
        startGlide();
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
    std::array<std::optional<Part>, 12> parts{};
    if (shown_) {
        const auto& pose = *shown_;
        auto active = pose.isError ? errorColor_ : accentColor_;
        std::size_t next = 0;
        for (const auto& palm : pose.palms) {
            Part part;
            part.shape = QRectF(0, 0, palm.frame.width, palm.frame.height);
            part.corner = QSizeF(palm.cornerSize.width, palm.cornerSize.height);
            part.fill = withOpacity(neutralColor_, 18.0 / 255);
            part.stroke = withOpacity(neutralColor_, 64.0 / 255);
            part.lineWidth = pose.strokeWidth;
            part.placement.translate(palm.pivot.x, palm.pivot.y);
            part.placement.rotate(palm.tilt);
            part.placement.translate(palm.frame.x - palm.pivot.x, palm.frame.y - palm.pivot.y);
            parts[next++] = part;
        }
        const auto& target = target_ ? *target_ : pose;
        for (auto finger : allFingers) {
            const auto& shown = pose.fingers[indexOf(finger)];
            const auto& resting = target.fingers[indexOf(finger)];
            auto& slot = parts[next++];
            if (!shown) {
                continue;
            }
            // Drawn at the length it glides to, and stretched to the length it has on the way.
            const double length = resting ? resting->length : shown->length;
            const double width = shown->width;
            Part part;
            part.shape = QRectF(-width / 2, -width / 2, width, length + width);
            part.corner = QSizeF(width / 2, width / 2);
            const auto color = shown->isActive ? active : neutralColor_;
            part.fill = withOpacity(color, (shown->isActive ? 48.0 : 18.0) / 255);
            part.stroke = withOpacity(color, (shown->isActive ? 230.0 : 64.0) / 255);
            part.lineWidth = pose.strokeWidth;
            const double stretch = (shown->length + width) / (length + width);
            part.placement.translate(shown->tip.x, shown->tip.y);
            part.placement.rotate(shown->angle);
            part.placement.translate(0, -width / 2);
            part.placement.scale(1, stretch);
            part.placement.translate(0, width / 2);
            slot = part;
        }
    }
    // Only where a part was or is now.
    QRectF dirty;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == parts_[i]) {
            continue;
        }
        if (parts_[i]) {
            dirty |= bounds(*parts_[i]);
        }
        if (parts[i]) {
            dirty |= bounds(*parts[i]);
        }
    }
    if (dirty.isEmpty()) {
        return;
    }
    parts_ = parts;
    update(dirty.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QRectF KeyboardFingersItem::bounds(const Part& part) {
    return part.placement.mapRect(pictureBox(part));
}

QImage KeyboardFingersItem::picture(const Part& part, double scale) {
    const QRectF box = pictureBox(part);
    QImage image(QSize(static_cast<int>(std::ceil(box.width() * scale)),
                       static_cast<int>(std::ceil(box.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.translate(-box.topLeft());
    QPainterPath path;
    path.addRoundedRect(part.shape, part.corner.width(), part.corner.height());
    painter.fillPath(path, part.fill);
    // Round joins: where a finger's corners meet, the outline has segments of no length, and a mitre there
    // sticks out as a spike across the finger's end.
    QPen pen(part.stroke, part.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    painter.strokePath(path, pen);
    ++pictureCount;
    return image;
}

void KeyboardFingersItem::paint(QPainter* painter) {
    const QTransform base = painter->transform();
    const double scale = base.m11() > 0 ? base.m11() : 1.0;
    if (pictures_.size() > maxPictures) {
        QHash<PictureKey, QImage> kept;
        for (const auto& part : parts_) {
            if (auto found = part ? pictures_.constFind(pictureKey(*part, scale)) : pictures_.cend();
                found != pictures_.cend()) {
                kept.insert(found.key(), found.value());
            }
        }
        pictures_ = std::move(kept);
    }
    // The pictures carry their own smooth edges: the outline of a turned picture is drawn aliased, so
    // that each row is one span.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = painter->hasClipping() ? painter->clipBoundingRect() : boundingRect();
    const double band = bandRows / scale;
    for (double top = area.top(); top < area.bottom(); top += band) {
        const QRectF rows(area.left(), top, area.width(), std::min(band, area.bottom() - top));
        painter->save();
        painter->setClipRect(rows, Qt::IntersectClip);
        for (const auto& part : parts_) {
            if (!part || !bounds(*part).intersects(rows)) {
                continue;
            }
            const auto key = pictureKey(*part, scale);
            auto found = pictures_.find(key);
            if (found == pictures_.end()) {
                found = pictures_.insert(key, picture(*part, scale));
            }
            painter->setTransform(part->placement * base);
            painter->drawImage(pictureBox(*part), *found);
        }
        painter->restore();
    }
}

} // namespace keystrel
