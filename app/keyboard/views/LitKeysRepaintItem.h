#pragma once

#include "KeyboardGuideModel.h"
#include "app/keyboard/model/OnScreenKeyboard.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace keystrel {

// Draws nothing, but has the rows the lit keys left and reached repainted as one rectangle across the
// keyboard when they move, and nothing when they stay. The software scene graph would clip every layer
// under them (the key caps, the hands) to the old and the new keys' small rectangles, and Qt's raster
// engine draws a clip of more than one rectangle span by span, handing a clip of two keys' rows to its
// thread pool; copying the one rectangle costs less than the wake-ups, and a band of the rows the keys
// are in copies less than the whole keyboard.
class LitKeysRepaintItem : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::KeyboardGuideModel* model READ model WRITE setModel NOTIFY modelChanged)

public:
    explicit LitKeysRepaintItem(QQuickItem* parent = nullptr);
    [[nodiscard]] KeyboardGuideModel* model() const { return model_; }
    void setModel(KeyboardGuideModel* model);

signals:
    void modelChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void litKeysChanged();

    QPointer<KeyboardGuideModel> model_;
    // The frames of the keys lit now, and the band their last move repaints.
    std::vector<Rect> litKeys_;
    RowBand band_;
    // A band of the same rows as the one before reaches a point higher, so that the node changes and the
    // scene graph repaints the rows under it.
    bool raised_ = false;
};

} // namespace keystrel
