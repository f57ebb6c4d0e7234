/*
 * Draws one part of a hand from the model's shape data and keeps the item just big enough for it.
 * A change of part, side, scale or stroke width runs place(), which asks outline() for the path in
 * hand coordinates, moves and resizes the item around it and stores the path in local coordinates.
 * paint() only fills and strokes that stored path, so a colour change needs no more than update().
 */
#include "HandPartItem.h"

#include "app/keyboard/model/FloatingHands.h"

#include <QPainter>
#include <cmath>

namespace keystrel {

namespace {

std::optional<HandPartShape> shapeNamed(const QString& part) {
    static const std::vector<std::pair<QString, HandDigit>> digits{
        {QStringLiteral("thumb"), HandDigit::thumb},
        {QStringLiteral("index"), HandDigit::index},
        {QStringLiteral("middle"), HandDigit::middle},
        {QStringLiteral("ring"), HandDigit::ring},
        {QStringLiteral("pinky"), HandDigit::pinky}};
    if (part == QStringLiteral("palm")) {
        return palmShape();
    }
    for (const auto& [name, digit] : digits) {
        if (name == part) {
            return digitShape(digit);
        }
    }
    return std::nullopt;
}

QTransform about(qreal x, qreal y, const QTransform& transform) {
    return QTransform::fromTranslate(-x, -y) * transform * QTransform::fromTranslate(x, y);
}

} // namespace

HandPartItem::HandPartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &HandPartItem::changed, this, [this] { update(); });
    // Stroke width reports through this signal too, because a wider line needs a larger item.
    connect(this, &HandPartItem::shapeChanged, this, &HandPartItem::place);
}

QPainterPath HandPartItem::outline(const QString& part, bool isLeft, qreal handScale) {
    auto shape = shapeNamed(part);
    if (!shape) {
        return {};
    }
    QPainterPath path;
    const auto& r = shape->rect;
    path.addRoundedRect(QRectF(r.x, r.y, r.width, r.height), shape->cornerSize.width,
                        shape->cornerSize.height);
    // Within the 260 × 230 drawing: the box sits centred, and each part is turned about its anchor and
    // moved. Then the drawing is mirrored for the left hand, tilted by 10 degrees towards the other hand and
    // scaled, all about its centre, and centred in the hand.
    QTransform placed;
    // These centre the 220 × 140 box: (260 - 220) / 2 = 20 and (230 - 140) / 2 = 45. Each call
    // acts on points before the calls above it, so the part is turned about its anchor first and
    // then moved.
    placed.translate(20 + shape->offset.x, 45 + shape->offset.y);
    placed.translate(shape->anchor.x, shape->anchor.y);
    placed.rotate(shape->angle);
    placed.translate(-shape->anchor.x, -shape->anchor.y);
    QTransform tilt;
    tilt.rotate(isLeft ? 10 : -10);
    // In a product the left transform acts first, so mirroring precedes the tilt and the tilt
    // needs its own sign for each hand. At handScale 2 the drawing, scaled about its centre, spans
    // -130 to 390 across; the last shift of 130 brings it to 0 to 520.
    auto hand = (isLeft ? about(130, 115, QTransform::fromScale(-1, 1)) : QTransform()) *
                about(130, 115, tilt) * about(130, 115, QTransform::fromScale(handScale, handScale)) *
                QTransform::fromTranslate((260 * handScale - 260) / 2, (230 * handScale - 230) / 2);
    return (placed * hand).map(path);
}

void HandPartItem::place() {
    path_ = outline(part_, isLeft_, handScale_);
    // Room for the stroke and the edge's smoothing around the outline.
    auto margin = strokeWidth_ * handScale_ / 2 + 1;
    auto bounds = path_.boundingRect().adjusted(-margin, -margin, margin, margin);
    auto snapped = QRectF(QPointF(std::floor(bounds.left()), std::floor(bounds.top())),
                          QPointF(std::ceil(bounds.right()), std::ceil(bounds.bottom())));
    // The position is in the parent's coordinates, which must therefore be those of the hand.
    // Rounding outwards keeps the item on whole points without cutting into the margin.
    setPosition(snapped.topLeft());
    setSize(snapped.size());
    path_.translate(-snapped.topLeft());
    update();
}

void HandPartItem::paint(QPainter* painter) {
    if (path_.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(path_, fillColor_);
    if (strokeWidth_ > 0) {
        QPen pen(strokeColor_, strokeWidth_ * handScale_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter->strokePath(path_, pen);
    }
}

} // namespace keystrel
