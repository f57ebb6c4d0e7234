/*
 * Draws key legends in two ways from the same model and the same paintKeyLegend(). One item paints
 * the whole keyboard, caps included, whenever the model reports changed caps or a colour changes.
 * The other shows a single key's legend as a scene graph image: updatePaintNode() looks the
 * picture up in a cache and calls picture() only on a miss. That cache is emptied when the model,
 * its caps or the window change, since its keys do not cover those.
 */
#include "KeyCapsItem.h"

#include "KeyCapPainter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>

namespace keystrel {

KeyCapsItem::KeyCapsItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &KeyCapsItem::colorsChanged, this, [this] { update(); });
}

void KeyCapsItem::setModel(KeyboardGuideModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        // Without this, the former model would go on triggering repaints of this item.
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        connect(model_, &KeyboardGuideModel::capsChanged, this, [this] { update(); });
    }
    emit modelChanged();
    update();
}

void KeyCapsItem::setBackdropColor(const QColor& color) {
    // fillColor() is the painted item's own background, shown between the caps; the member
    // fillColor_ is the fill of the caps.
    if (color == fillColor()) {
        return;
    }
    setFillColor(color);
    // Only a fully opaque backdrop may be declared opaque, as a translucent one has to be blended
    // with what lies beneath it.
    setOpaquePainting(color.alpha() == 255);
    emit colorsChanged();
}

void KeyCapsItem::paint(QPainter* painter) {
    if (!model_) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const auto& geometry = model_->geometry();
    const auto& layout = model_->layout();
    auto fontSize = model_->fontSize();
    for (const auto& key : geometry.keys) {
        auto frame = toQRect(key.frame);
        auto isOn = key.id == "CapsLock" && model_->capsLock();
        paintKeyCap(*painter, frame, fillColor_, strokeColor_);
        if (isOn) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accentColor_);
            // Covers the full frame, border included, where the cap's own fill stops half a point
            // inside.
            painter->drawRoundedRect(frame, keyCornerRadius, keyCornerRadius);
        }
        auto legend = layout.keys.find(key.id);
        // A key the layout lacks is passed as null: modifiers still get their word, other keys
        // stay blank.
        paintKeyLegend(*painter, frame, key, legend == layout.keys.end() ? nullptr : &legend->second,
                       fontSize, isOn ? litTextColor_ : textColor_);
    }
}

KeyLegendItem::KeyLegendItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &KeyLegendItem::changed, this, [this] { update(); });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
    connect(this, &QQuickItem::windowChanged, this, [this] { pictures_.clear(); });
}

void KeyLegendItem::setModel(KeyboardGuideModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    pictures_.clear();
    if (model_) {
        // A new layout, width or Caps Lock state.
        connect(model_, &KeyboardGuideModel::capsChanged, this, [this] {
            pictures_.clear();
            update();
        });
    }
    emit changed();
}

// The picture is null without a model or for an unknown key ID. A known key without a layout entry
// gives a transparent picture instead.
QImage KeyLegendItem::picture(QSize pixels, double scale) const {
    if (!model_) {
        return {};
    }
    const auto& geometry = model_->geometry();
    auto id = keyID_.toStdString();
    auto key =
        std::find_if(geometry.keys.begin(), geometry.keys.end(), [&](const auto& k) { return k.id == id; });
    if (key == geometry.keys.end()) {
        return {};
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter work in points, the unit of width(), height() and the font size, while the
    // image holds device pixels.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    auto legend = model_->layout().keys.find(id);
    paintKeyLegend(painter, QRectF(0, 0, width(), height()), *key,
                   legend == model_->layout().keys.end() ? nullptr : &legend->second, model_->fontSize(),
                   color_);
    return image;
}

QSGNode* KeyLegendItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // Rounded up so that a fraction of a pixel is not lost: 50.5 points at scale 1.5 are 75.75
    // pixels and take 76.
    const double scale = window()->effectiveDevicePixelRatio();
    const QSize pixels(static_cast<int>(std::ceil(width() * scale)),
                       static_cast<int>(std::ceil(height() * scale)));
    if (pixels.isEmpty() || keyID_.isEmpty()) {
        delete node;
        return nullptr;
    }
    // Everything picture() depends on must be in this string or clear the cache when it changes;
    // otherwise an outdated legend would be shown.
    const auto key = QStringLiteral("%1 %2x%3 %4 %5")
                         .arg(keyID_)
                         .arg(pixels.width())
                         .arg(pixels.height())
                         .arg(scale)
                         .arg(color_.rgba());
    auto found = pictures_.find(key);
    if (found == pictures_.end()) {
        // Null pictures are stored as well, so an unknown key is searched for once and not at
        // every update.
        found = pictures_.insert(key, picture(pixels, scale));
    }
    if (found->isNull()) {
        delete node;
        return nullptr;
    }
    // The cast holds because this function returns no other type of node.
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setFiltering(QSGTexture::Linear);
        image->setOwnsTexture(true);
    }
    image->setRect(QRectF(0, 0, width(), height()));
    image->setSourceRect(QRectF(QPointF(), QSizeF(pixels)));
    // The software scene graph's texture shares the picture's pixels.
    image->setTexture(window()->createTextureFromImage(*found));
    return image;
}

} // namespace keystrel
