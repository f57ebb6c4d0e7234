#include "KeyboardFingersItem.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTransformNode>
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

// Pictures are shared by the parts of equal shape and colours, at the device pixel ratio they were made for.
QString pictureKey(const KeyboardFingersItem::Part& part, double scale) {
    return QStringLiteral("%1x%2 %3x%4 %5 %6 %7 %8")
        .arg(std::lround(part.shape.width() * 4))
        .arg(std::lround(part.shape.height() * 4))
        .arg(std::lround(part.corner.width() * 4))
        .arg(std::lround(part.corner.height() * 4))
        .arg(part.fill.rgba(), 0, 16)
        .arg(part.stroke.rgba(), 0, 16)
        .arg(std::lround(part.lineWidth * 100))
        .arg(std::lround(scale * 100));
}

// The item's tree: one transform and one picture per part, and the pictures' textures, which the tree owns
// so that they go with it on the thread that renders it. Its root is an identity transform: the software
// renderer takes the state of a changed transform's parent from the last transform, clip or opacity above
// it, and a plain node in between would leave the item's own position out.
class FingersNode final : public QSGTransformNode {
public:
    ~FingersNode() override { qDeleteAll(textures); }

    struct Slot {
        QSGTransformNode* transform = nullptr;
        QSGImageNode* image = nullptr;
    };

    std::array<Slot, 12> entries{};
    QHash<QString, QSGTexture*> textures;
};

// A few poses' worth of pictures: beyond that the cache starts again.
constexpr qsizetype maxTextures = 96;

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
    if (parts == parts_) {
        return;
    }
    parts_ = parts;
    update();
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
    QPen pen(part.stroke, part.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(path, pen);
    ++pictureCount;
    return image;
}

QSGNode* KeyboardFingersItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<FingersNode*>(old);
    if (!node) {
        node = new FingersNode;
    }
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    if (node->textures.size() > maxTextures) {
        for (auto& slot : node->entries) {
            if (slot.image) {
                slot.image->setTexture(nullptr);
            }
        }
        qDeleteAll(node->textures);
        node->textures.clear();
    }
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        auto& slot = node->entries[i];
        if (!slot.transform) {
            slot.transform = new QSGTransformNode;
            slot.image = window()->createImageNode();
            slot.image->setFiltering(QSGTexture::Linear);
            slot.image->setOwnsTexture(false);
            slot.transform->appendChildNode(slot.image);
            node->appendChildNode(slot.transform);
        }
        const auto& part = parts_[i];
        if (!part) {
            slot.image->setRect(QRectF());
            slot.image->markDirty(QSGNode::DirtyGeometry);
            continue;
        }
        const QString key = pictureKey(*part, scale);
        auto found = node->textures.find(key);
        if (found == node->textures.end()) {
            found = node->textures.insert(key, window()->createTextureFromImage(picture(*part, scale)));
        }
        if (slot.image->texture() != *found) {
            slot.image->setTexture(*found);
        }
        slot.image->setRect(pictureBox(*part));
        slot.transform->setMatrix(QMatrix4x4(part->placement));
    }
    return node;
}

} // namespace keystrel
