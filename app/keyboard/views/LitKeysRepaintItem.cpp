#include "LitKeysRepaintItem.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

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
    if (model_) {
        connect(model_, &KeyboardGuideModel::guideChanged, this, [this] {
            narrowed_ = !narrowed_;
            update();
        });
    }
    emit modelChanged();
    update();
}

QSGNode* LitKeysRepaintItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!model_ || width() <= 1 || height() <= 0) {
        delete node;
        return nullptr;
    }
    auto* mark = static_cast<QSGRectangleNode*>(node);
    if (!mark) {
        mark = window()->createRectangleNode();
        mark->setColor(Qt::transparent);
    }
    mark->setRect(QRectF(0, 0, width() - (narrowed_ ? 1 : 0), height()));
    return mark;
}

} // namespace keystrel
