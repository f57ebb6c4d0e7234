#include "KeyboardFingersItem.h"

#include "app/ui/SteppedPulse.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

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

// A picture drawn in place is shared by the parts that land within a sixteenth of a device pixel of it.
KeyboardFingersItem::PictureKey posedKey(const KeyboardFingersItem::Part& part, double scale,
                                         const QTransform& device) {
    auto key = pictureKey(part, scale);
    const std::array<double, 6> placement{device.m11() * 1e4, device.m12() * 1e4, device.m21() * 1e4,
                                          device.m22() * 1e4, device.dx() * 16,   device.dy() * 16};
    std::transform(placement.begin(), placement.end(), key.values.begin() + 8,
                   [](double value) { return std::lround(value); });
    return key;
}

qsizetype bytesOf(const KeyboardFingersItem::PosedPicture& picture) {
    return picture.image.sizeInBytes();
}

// The parts are the left palm, the right palm, then the fingers in the order of allFingers.
HandSide handOfPart(std::size_t part) {
    if (part < 2) {
        return part == 0 ? HandSide::left : HandSide::right;
    }
    return handOf(allFingers[part - 2]);
}

constexpr int glideMilliseconds = 130;

// Enough for every key's pose of a layout (each key's finger at its own length, in the accent and the
// error colours): beyond that only the pictures of the pose shown are kept.
constexpr qsizetype maxPictures = 256;
// The same for the pictures drawn in place, which differ for each key's pose: about every key's pose of a
// layout, in both colours, at one device pixel per point.
constexpr qsizetype maxPosedBytes = 32 * 1024 * 1024;

// Device pixel rows drawn at a time. Qt's raster engine hands a fill of more than about a hundred rows to
// its thread pool, and on a busy machine the wake-ups cost more than the drawing.
constexpr int bandRows = 64;
// Device pixel rows of a part's picture drawn at a time: a smooth outline makes several spans a row.
constexpr int pictureBandRows = 8;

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

KeyboardFingersItem::KeyboardFingersItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    glideCurve_ = QEasingCurve(QEasingCurve::BezierSpline);
    glideCurve_.addCubicBezierSegment(QPointF(0.2, 0), QPointF(0, 1), QPointF(1, 1));
    connect(this, &KeyboardFingersItem::colorsChanged, this, &KeyboardFingersItem::showPose);
    connect(this, &QQuickItem::windowChanged, this, [this] {
        pictures_.clear();
        posed_.clear();
        posedBytes_ = 0;
        repaintAll();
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
        connect(model_, &KeyboardGuideModel::geometryChanged, this, [this] {
            placeHands();
            refresh();
        });
    }
    emit modelChanged();
    placeHands();
    refresh();
}

void KeyboardFingersItem::placeHands() {
    fingers_.reset();
    if (model_) {
        fingers_ = KeyboardFingers::create(model_->geometry());
    }
}

void KeyboardFingersItem::refresh() {
    auto hadHands = hasHands();
    std::optional<KeyboardFingers::Pose> next;
    if (model_ && fingers_) {
        next = fingers_->pose(model_->guide());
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
    // Only where a part was or is now, each hand on its own: a keystroke often moves a finger of one hand
    // and takes one of the other home, and the keys between them stay as they are.
    std::array<QRectF, 2> dirty;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == parts_[i]) {
            continue;
        }
        auto& hand = dirty[handOfPart(i) == HandSide::left ? 0 : 1];
        if (parts_[i]) {
            hand |= bounds(*parts_[i]);
        }
        if (parts[i]) {
            hand |= bounds(*parts[i]);
        }
    }
    if (dirty[0].isEmpty() && dirty[1].isEmpty()) {
        return;
    }
    parts_ = parts;
    for (std::size_t hand = 0; hand < dirty.size(); ++hand) {
        if (!dirty[hand].isEmpty()) {
            changed_[hand] |= dirty[hand].adjusted(-1, -1, 1, 1);
        }
    }
    update();
}

void KeyboardFingersItem::repaintAll() {
    picture_ = QImage();
    update();
}

void KeyboardFingersItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        repaintAll();
    }
}

QSGNode* KeyboardFingersItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    const double scale = window()->effectiveDevicePixelRatio();
    const QSize pixels(static_cast<int>(std::ceil(width() * scale)),
                       static_cast<int>(std::ceil(height() * scale)));
    if (picture_.size() != pixels || picture_.devicePixelRatio() != scale) {
        picture_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(scale);
        changed_ = {boundingRect(), QRectF()};
    }
    QRegion area;
    for (auto& hand : changed_) {
        if (!hand.isEmpty()) {
            area += QRectF(hand.topLeft() * scale, hand.size() * scale).toAlignedRect() & picture_.rect();
            hand = QRectF();
        }
    }
    if (!area.isEmpty()) {
        paintParts(area);
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        // Shown pixel for pixel.
        image->setFiltering(QSGTexture::Nearest);
    }
    image->setRect(QRectF(QPointF(), QSizeF(pixels) / scale));
    image->setSourceRect(QRectF(QPointF(), QSizeF(pixels)));
    // A new texture over the same pixels, which the software scene graph shares and other scene graphs
    // upload: either way the picture is not copied here. The old one is deleted here, whether or not the
    // node would delete it.
    auto* old = image->texture();
    image->setOwnsTexture(false);
    image->setTexture(window()->createTextureFromImage(picture_));
    image->setOwnsTexture(true);
    delete old;
    return image;
}

QRectF KeyboardFingersItem::bounds(const Part& part) {
    return part.placement.mapRect(pictureBox(part));
}

QImage KeyboardFingersItem::picture(const Part& part, double scale) {
    const QRectF box = pictureBox(part);
    QImage image(QSize(static_cast<int>(std::ceil(box.width() * scale)),
                       static_cast<int>(std::ceil(box.height() * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    QPainterPath path;
    path.addRoundedRect(part.shape, part.corner.width(), part.corner.height());
    // Round joins: where a finger's corners meet, the outline has segments of no length, and a mitre there
    // sticks out as a spike across the finger's end.
    const QPen pen(part.stroke, part.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    // In strips of a few rows, each drawn on a picture of its own: a smooth outline as tall as a finger
    // makes enough spans for Qt's raster engine to hand its fill to the thread pool, which costs more than
    // the drawing, and a clip does not cut the spans it hands over.
    QImage strip(image.width(), pictureBandRows, QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < image.height(); top += pictureBandRows) {
        strip.fill(Qt::transparent);
        {
            QPainter painter(&strip);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(0, -top);
            painter.scale(scale, scale);
            painter.translate(-box.topLeft());
            painter.fillPath(path, part.fill);
            painter.strokePath(path, pen);
        }
        const auto rowBytes = static_cast<std::size_t>(strip.bytesPerLine());
        for (int row = 0; row < pictureBandRows && top + row < image.height(); ++row) {
            std::memcpy(image.scanLine(top + row), strip.constScanLine(row), rowBytes);
        }
    }
    ++pictureCount;
    return image;
}

KeyboardFingersItem::PosedPicture KeyboardFingersItem::posedPicture(const QImage& picture, const Part& part,
                                                                    const QTransform& device) {
    const QRect area = device.mapRect(pictureBox(part)).toAlignedRect();
    PosedPicture posed{QImage(area.size(), QImage::Format_ARGB32_Premultiplied), area.topLeft()};
    posed.image.fill(Qt::transparent);
    QPainter painter(&posed.image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In bands, as the item's picture is painted, and for the same reason.
    for (int top = 0; top < area.height(); top += bandRows) {
        painter.resetTransform();
        painter.setClipRect(0, top, area.width(), bandRows);
        painter.setTransform(device * QTransform::fromTranslate(-area.left(), -area.top()));
        painter.drawImage(pictureBox(part), picture);
    }
    return posed;
}

const QImage& KeyboardFingersItem::uprightPicture(const Part& part, double scale) {
    const auto key = pictureKey(part, scale);
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        found = pictures_.insert(key, picture(part, scale));
    }
    return *found;
}

void KeyboardFingersItem::paintParts(const QRegion& area) {
    const double scale = picture_.devicePixelRatio();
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
    if (posedBytes_ > maxPosedBytes) {
        QHash<PictureKey, PosedPicture> kept;
        posedBytes_ = 0;
        for (const auto& part : parts_) {
            if (!part) {
                continue;
            }
            const QTransform device = part->placement * QTransform::fromScale(scale, scale);
            if (auto found = posed_.constFind(posedKey(*part, scale, device)); found != posed_.cend()) {
                kept.insert(found.key(), found.value());
                posedBytes_ += bytesOf(found.value());
            }
        }
        posed_ = std::move(kept);
    }
    // Over the same pixels: a painter on the picture itself would copy it away from the texture first. In
    // device pixels.
    QImage pixels(const_cast<uchar*>(picture_.constBits()), picture_.width(), picture_.height(),
                  picture_.bytesPerLine(), picture_.format());
    QPainter painter(&pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : area) {
        painter.fillRect(rect, Qt::transparent);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The pictures carry their own smooth edges: the outline of a turned picture is drawn aliased, so
    // that each row is one span.
    for (const QRect& rect : area) {
        paintRows(painter, rect);
    }
}

void KeyboardFingersItem::paintRows(QPainter& painter, const QRect& area) {
    const double scale = picture_.devicePixelRatio();
    for (const auto& part : parts_) {
        if (!part) {
            continue;
        }
        const QTransform device = part->placement * QTransform::fromScale(scale, scale);
        const QRect box = device.mapRect(pictureBox(*part)).toAlignedRect() & area;
        if (box.isEmpty()) {
            continue;
        }
        // At rest, or where a glide passes a pose drawn before, the part's picture in place. Blended as it
        // stands without smoothing, Qt's raster engine blends it row by row in one call, whatever its
        // height; with smoothing on it would fill it span by span like a turned picture. On the way, the
        // part's picture turned and stretched (each step of a glide is a pose of its own), in bands of rows.
        const auto posedAt = posedKey(*part, scale, device);
        auto posed = posed_.constFind(posedAt);
        if (posed == posed_.cend() && !gliding_) {
            posed = posed_.insert(posedAt, posedPicture(uprightPicture(*part, scale), *part, device));
            posedBytes_ += bytesOf(posed.value());
        }
        painter.resetTransform();
        if (posed != posed_.cend()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.setClipRect(area);
            painter.drawImage(posed->origin, posed->image);
            continue;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int top = box.top(); top <= box.bottom(); top += bandRows) {
            painter.resetTransform();
            painter.setClipRect(
                QRect(area.left(), top, area.width(), std::min(bandRows, box.bottom() + 1 - top)));
            painter.setTransform(device);
            painter.drawImage(pictureBox(*part), uprightPicture(*part, scale));
        }
    }
}

} // namespace keystrel
