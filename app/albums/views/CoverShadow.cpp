/*
 * Draws a soft shadow by stretching one small generated picture over an enlarged rectangle.
 * Changes of blur or strength mark the picture dirty, and updatePaintNode() then builds a new
 * texture; a changed drop or item size only moves or stretches the existing one. picture() and
 * spread() are static, so other items can draw the same shadow.
 */
#include "CoverShadow.h"

#include "app/ui/AtlasPaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <memory>

namespace keystrel {

namespace {

// Owns the texture, which an image node does not do by default; the image node is a child and is
// deleted with this node.
class ShadowNode final : public QSGNode {
public:
    std::unique_ptr<QSGTexture> texture;
    QSGImageNode* image = nullptr;
};

} // namespace

CoverShadow::CoverShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void CoverShadow::setBlur(qreal blur) {
    if (blur_ != blur) {
        blur_ = blur;
        dirty_ = true;
        emit shapeChanged();
        update();
    }
}

void CoverShadow::setDrop(qreal drop) {
    // The drop only shifts the rectangle, so the texture is kept and dirty_ stays as it is.
    if (drop_ != drop) {
        drop_ = drop;
        emit shapeChanged();
        update();
    }
}

void CoverShadow::setStrength(qreal strength) {
    if (strength_ != strength) {
        strength_ = strength;
        dirty_ = true;
        emit shapeChanged();
        update();
    }
}

QImage CoverShadow::picture(double aspect, double strength, double blurShare) {
    // Enough rows that the fade spans some sixteen of them: fewer show as a hard edge once stretched.
    const int height = std::clamp(static_cast<int>(std::lround(16 / std::max(blurShare, 1e-3))), 64, 256);
    const int width = std::clamp(static_cast<int>(std::lround(height * aspect)), 16, 256);
    // The blur in picture rows. A share of 0.1 gives 160 rows and a blur of 16; shares above 0.25
    // stay at 64 rows, those below 0.0625 at 256.
    const double blur = height * blurShare;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    // Layers that grow inward, each adding an equal share, so the edge fades out over the blur.
    const int layers = 12;
    // A strength of 0.12 gives 255 * 0.12 * 2 / 12, rounded to 5 of 255 per layer; where all
    // twelve overlap, they add up to an opacity of about 0.21.
    const int alpha = std::max(1, static_cast<int>(std::lround(255 * strength * 2 / layers)));
    for (int layer = 0; layer < layers; ++layer) {
        const double inset = blur * layer / layers;
        painter.setBrush(QColor(0, 0, 0, alpha));
        painter.drawRoundedRect(QRectF(inset, inset, width - 2 * inset, height - 2 * inset), blur, blur);
    }
    return image;
}

QRectF CoverShadow::spread(const QRectF& shape, double blur, double drop) {
    // A 100 by 100 shape at the origin with blur 12 and drop 6 gives a 124 by 124 rectangle from
    // (-12, -6).
    return shape.adjusted(-blur, -blur + drop, blur, blur + drop);
}

QSGNode* CoverShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<ShadowNode*>(old);
    if (!window() || width() <= 0 || height() <= 0) {
        // The scene graph leaves deleting the old node to the item when null is returned.
        delete node;
        return nullptr;
    }
    if (!node || dirty_) {
        delete node;
        node = new ShadowNode;
        // The drop is left out because it does not affect the size, and only the proportions
        // matter here.
        const QRectF grown = spread(boundingRect(), blur_, 0);
        node->texture.reset(AtlasPaintedItem::atlasTexture(
            *window(), picture(grown.width() / grown.height(), strength_, blur_ / grown.height())));
        node->image = window()->createImageNode();
        node->image->setTexture(node->texture.get());
        node->image->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->image);
        dirty_ = false;
    }
    node->image->setRect(spread(boundingRect(), blur_, drop_));
    return node;
}

} // namespace keystrel
