#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSGTexture>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// An item drawn with QPainter, like QQuickPaintedItem, whose picture goes into the scene graph's shared
// texture atlas when it is small enough. Pictures in one atlas draw in one batch: a page of a few dozen
// symbols costs one draw instead of one each, and on a software rasteriser each texture a frame switches
// to costs more than the pixels drawn with it.
// The picture is painted again after `update()`, a resize (which Qt Quick counts as a content change) or
// a change of the display's pixel ratio.
class AtlasPaintedItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit AtlasPaintedItem(QQuickItem* parent = nullptr);

    // Paints the item into a transparent picture of its size, in item coordinates.
    virtual void paint(QPainter* painter) = 0;

    // A texture of `picture` for `window`, in its atlas when it is small enough; the caller owns it.
    [[nodiscard]] static QSGTexture* atlasTexture(QQuickWindow& window, const QImage& picture);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
};

} // namespace keystrel
