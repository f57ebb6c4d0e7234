/*
 * Turns what an item paints into a texture node and shares textures between items of one window
 * that give the same key. updatePaintNode works out the pixel size, completes the key with it and
 * takes a live texture from SharedTextures, or paints and adds one. Nodes hold the strong
 * references and the table only weak ones, so the last node to let go deletes the texture and its
 * entry. A mutex guards the table, since windows may render on different threads.
 */
#include "AtlasPaintedItem.h"

#include <QHash>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <cmath>
#include <memory>
#include <mutex>

namespace keystrel {

namespace {

using SharedTexture = std::shared_ptr<QSGTexture>;

// The textures of every window's shared pictures, by key. Entries are weak: a texture lives while a node
// draws it and is deleted with the last one, on the render thread that made it.
class SharedTextures {
public:
    static SharedTextures& instance() {
        static SharedTextures textures;
        return textures;
    }

    // Null when the window or key is unknown, or when the texture has already expired. The strong
    // reference is taken under the lock, so the texture cannot go away before the caller has its
    // share.
    SharedTexture find(QQuickWindow* window, const QString& key) {
        std::scoped_lock guard(mutex_);
        const auto windowTextures = byWindow_.constFind(window);
        if (windowTextures == byWindow_.cend()) {
            return nullptr;
        }
        const auto found = windowTextures->constFind(key);
        return found == windowTextures->cend() ? nullptr : found->lock();
    }

    // Takes ownership of the texture. The deleter locks the same non-recursive mutex, so no last
    // reference may be dropped while the lock is held; that is why shared is declared before the
    // guard and outlives it.
    SharedTexture add(QQuickWindow* window, const QString& key, QSGTexture* texture) {
        SharedTexture shared(texture, [this, window, key](QSGTexture* last) {
            forget(window, key);
            delete last;
        });
        std::scoped_lock guard(mutex_);
        auto windowTextures = byWindow_.find(window);
        if (windowTextures == byWindow_.end()) {
            windowTextures = byWindow_.insert(window, {});
            // A new scene graph starts with no textures; the old one deleted its nodes first.
            QObject::connect(
                window, &QQuickWindow::sceneGraphInvalidated, window,
                [this, window] { forgetWindow(window); }, Qt::DirectConnection);
            // The table is keyed by address, so a destroyed window must leave it before a new
            // window can get the same address.
            QObject::connect(window, &QObject::destroyed, [this, window] { forgetWindow(window); });
        }
        windowTextures->insert(key, shared);
        return shared;
    }

private:
    void forget(QQuickWindow* window, const QString& key) {
        std::scoped_lock guard(mutex_);
        const auto windowTextures = byWindow_.find(window);
        if (windowTextures == byWindow_.end()) {
            return;
        }
        const auto found = windowTextures->find(key);
        // By the time the deleter gets here, a new texture may already be stored under the same
        // key. Only an expired entry is removed, so the new one stays.
        if (found != windowTextures->end() && found->expired()) {
            windowTextures->erase(found);
        }
    }

    void forgetWindow(QQuickWindow* window) {
        std::scoped_lock guard(mutex_);
        byWindow_.remove(window);
    }

    std::mutex mutex_;
    QHash<QQuickWindow*, QHash<QString, std::weak_ptr<QSGTexture>>> byWindow_;
};

// The item's picture, holding its share of the texture.
class PictureNode final : public QSGNode {
public:
    SharedTexture texture;
    QString key;
    QSGImageNode* image = nullptr;
};

// The picture is measured in device pixels while paint works in item coordinates, and the
// painter's scale joins the two.
QImage painted(AtlasPaintedItem& item, const QSize& pixels, double scale) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    item.paint(&painter);
    return picture;
}

} // namespace

AtlasPaintedItem::AtlasPaintedItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

QSGNode* AtlasPaintedItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PictureNode*>(old);
    const double scale = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounded up so that a fraction of a pixel is not cut off: a width of 10.5 at a ratio of 1.5
    // is 15.75, which gives 16 pixels.
    const QSize pixels(static_cast<int>(std::ceil(width() * scale)),
                       static_cast<int>(std::ceil(height() * scale)));
    // With nothing to draw, the old node has to be deleted here, since returning null leaves the
    // scene graph without it. Its share of the texture goes with it.
    if (!window() || pixels.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new PictureNode;
        node->image = window()->createImageNode();
        node->image->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->image);
    }
    // The texture drawn until now lives until the node has let go of it.
    const SharedTexture drawn = node->texture;
    QString key = pictureKey();
    if (key.isEmpty()) {
        // Without a key the item is painted again on each call, and the texture stays out of the
        // shared table.
        node->texture.reset(atlasTexture(*window(), painted(*this, pixels, scale)));
    } else {
        // Size and ratio are part of the key, so equal drawings at different sizes stay apart:
        // "star" at 24 by 24 pixels and a ratio of 2 becomes "star@24x24*2".
        key += QStringLiteral("@%1x%2*%3").arg(pixels.width()).arg(pixels.height()).arg(scale);
        // An unchanged key keeps the present texture, even after update(). A pictureKey must
        // therefore change whenever the pixels that paint draws change.
        if (key != node->key || !node->texture) {
            SharedTextures& textures = SharedTextures::instance();
            SharedTexture texture = textures.find(window(), key);
            node->texture =
                texture ? std::move(texture)
                        : textures.add(window(), key, atlasTexture(*window(), painted(*this, pixels, scale)));
        }
    }
    node->key = key;
    // The image node gets a bare pointer; the share in node->texture keeps it valid.
    node->image->setTexture(node->texture.get());
    node->image->setRect(boundingRect());
    return node;
}

QSGTexture* AtlasPaintedItem::atlasTexture(QQuickWindow& window, const QImage& picture) {
    return window.createTextureFromImage(
        picture, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureCanUseAtlas |
                                                    QQuickWindow::TextureHasAlphaChannel));
}

void AtlasPaintedItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // The item's own size stays the same when the ratio changes, so the repaint has to be asked
    // for here.
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

} // namespace keystrel
