#include "KeyCapsItem.h"

#include "KeyCapPainter.h"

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
    if (color == fillColor()) {
        return;
    }
    setFillColor(color);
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
            painter->drawRoundedRect(frame, keyCornerRadius, keyCornerRadius);
        }
        auto legend = layout.keys.find(key.id);
        paintKeyLegend(*painter, frame, key, legend == layout.keys.end() ? nullptr : &legend->second,
                       fontSize, isOn ? litTextColor_ : textColor_);
    }
}

KeyLegendItem::KeyLegendItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &KeyLegendItem::changed, this, [this] { update(); });
}

void KeyLegendItem::paint(QPainter* painter) {
    if (!model_) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const auto& geometry = model_->geometry();
    auto id = keyID_.toStdString();
    auto key =
        std::find_if(geometry.keys.begin(), geometry.keys.end(), [&](const auto& k) { return k.id == id; });
    if (key == geometry.keys.end()) {
        return;
    }
    auto legend = model_->layout().keys.find(id);
    paintKeyLegend(*painter, QRectF(0, 0, width(), height()), *key,
                   legend == model_->layout().keys.end() ? nullptr : &legend->second, model_->fontSize(),
                   color_);
}

} // namespace keystrel
