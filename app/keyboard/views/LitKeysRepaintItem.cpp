/*
 * Follows the model's lit keys and keeps one transparent rectangle node over the rows they touch.
 * litKeysChanged works out the band and calls update(), after which updatePaintNode sizes the node
 * from band_ and raised_.
 */
#include "LitKeysRepaintItem.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <cmath>

namespace keystrel {

LitKeysRepaintItem::LitKeysRepaintItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void LitKeysRepaintItem::setModel(KeyboardGuideModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    litKeys_.clear();
    band_ = {};
    if (model_) {
        connect(model_, &KeyboardGuideModel::litKeysChanged, this, &LitKeysRepaintItem::litKeysChanged);
        litKeysChanged();
    }
    emit modelChanged();
    update();
}

void LitKeysRepaintItem::litKeysChanged() {
    std::vector<Rect> lit;
    for (const auto& key : model_->litKeys()) {
        lit.push_back(key.frame);
    }
    // litKeys_ still holds the previous frames here, so it is replaced only after the band is
    // worked out.
    auto band = litKeysRowBand(litKeys_, lit, std::ceil(model_->geometry().height));
    litKeys_ = std::move(lit);
    if (band.isEmpty()) {
        return;
    }
    // With the band unchanged at top 40, successive moves draw from 40, 39, then 40 again; a
    // different band starts unraised.
    raised_ = band == band_ && !raised_;
    band_ = band;
    update();
}

QSGNode* LitKeysRepaintItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!model_ || band_.isEmpty()) {
        delete node;
        return nullptr;
    }
    auto* mark = static_cast<QSGRectangleNode*>(node);
    if (!mark) {
        mark = window()->createRectangleNode();
        mark->setColor(Qt::transparent);
    }
    const double top = band_.top - (raised_ ? 1 : 0);
    mark->setRect(QRectF(0, top, width(), band_.bottom - top));
    return mark;
}

} // namespace keystrel
