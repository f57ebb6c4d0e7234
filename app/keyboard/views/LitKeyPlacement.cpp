/*
 * Keeps an item over one of the model's lit keys, chosen by slot, and hides it when that slot has
 * no key; a new model, a new slot or relit keys all lead to the same placement step.
 */
#include "LitKeyPlacement.h"

namespace keystrel {

LitKeyPlacement::LitKeyPlacement(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

void LitKeyPlacement::setModel(KeyboardGuideModel* model) {
    if (model == model_) {
        return;
    }
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        connect(model_, &KeyboardGuideModel::litKeysChanged, this, &LitKeyPlacement::place);
    }
    emit modelChanged();
    place();
}

void LitKeyPlacement::setSlot(int slot) {
    if (slot == slot_) {
        return;
    }
    slot_ = slot;
    emit slotChanged();
    place();
}

// With two lit keys, slots 0 and 1 are placed; slot 2 leaves the id empty, which hides the item at
// its last position.
void LitKeyPlacement::place() {
    QString id;
    if (model_ && slot_ >= 0) {
        const auto& keys = model_->litKeys();
        if (static_cast<std::size_t>(slot_) < keys.size()) {
            const auto& key = keys[static_cast<std::size_t>(slot_)];
            setPosition(QPointF(key.frame.x, key.frame.y));
            setSize(QSizeF(key.frame.width, key.frame.height));
            id = QString::fromStdString(key.id);
        }
    }
    setVisible(!id.isEmpty());
    if (id != keyID_) {
        keyID_ = id;
        emit keyIDChanged();
    }
}

} // namespace keystrel
