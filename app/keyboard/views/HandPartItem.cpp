#include "HandPartItem.h"

#include "app/keyboard/model/FloatingHands.h"

#include <QPainter>
#include <QPainterPath>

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

} // namespace

HandPartItem::HandPartItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(260, 230);
    connect(this, &HandPartItem::changed, this, [this] { update(); });
}

void HandPartItem::paint(QPainter* painter) {
    auto shape = shapeNamed(part_);
    if (!shape) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const auto& r = shape->rect;
    path.addRoundedRect(QRectF(r.x, r.y, r.width, r.height), shape->cornerSize.width,
                        shape->cornerSize.height);
    QTransform transform;
    // The drawing box sits centred in the item; then each part is turned about its anchor and moved.
    transform.translate(20 + shape->offset.x, 45 + shape->offset.y);
    transform.translate(shape->anchor.x, shape->anchor.y);
    transform.rotate(shape->angle);
    transform.translate(-shape->anchor.x, -shape->anchor.y);
    auto placed = transform.map(path);
    painter->fillPath(placed, fillColor_);
    if (strokeWidth_ > 0) {
        QPen pen(strokeColor_, strokeWidth_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter->strokePath(placed, pen);
    }
}

} // namespace keystrel
