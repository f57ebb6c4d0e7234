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
// Items of one window that name the same picture (`pictureKey`) share one texture, painted once: a grid
// of cards with the same star or the same cover paints and uploads it once, not once per card, and keeps
// the atlas from filling up with copies.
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
    // What `paint` draws now, the same for every item that draws the same pixels at the same size; the
    // size and the pixel ratio are added to it. Empty (the default) gives the item a picture of its own.
    // Called on the render thread while the main thread waits, like `updatePaintNode`.
    [[nodiscard]] virtual QString pictureKey() const { return {}; }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
};

} // namespace keystrel
