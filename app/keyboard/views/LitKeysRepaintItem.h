#pragma once

#include "KeyboardGuideModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// Draws nothing, but has the whole keyboard repainted as one rectangle when the lit keys move. The
// software scene graph would clip every layer under them (the key caps, the hands) to the old and the new
// keys' small rectangles, and Qt's raster engine draws a clip of more than one rectangle span by span,
// handing a clip of two keys' rows to its thread pool; copying the one rectangle costs less than the
// wake-ups.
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
    QPointer<KeyboardGuideModel> model_;
    // The node's rectangle loses a point at its right edge on every other guide, so that it changes
    // and the old and new rectangles together are the item's.
    bool narrowed_ = false;
};

} // namespace keystrel
