#include "AtlasPaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace keystrel {

AtlasPaintedItem::AtlasPaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

QSGNode* AtlasPaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(width() * scale)),
                       static_cast<int>(std::ceil(height() * scale)));
    if (!window() || pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        paint(&painter);
    }
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setTexture(atlasTexture(*window(), picture));
    node->setRect(boundingRect());
    return node;
}

QSGTexture* AtlasPaintedItem::atlasTexture(QQuickWindow& window, const QImage& picture) {
    return window.createTextureFromImage(
        picture, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureCanUseAtlas |
                                                    QQuickWindow::TextureHasAlphaChannel));
}

void AtlasPaintedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

} // namespace keystrel
