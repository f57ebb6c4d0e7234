// The canvas's scene graph: the lines' pictures in tiles under the one translation that scrolls them.
#include "TypingTextCanvas.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>
#include <QSGTransformNode>
#include <algorithm>
#include <map>
#include <vector>

namespace keystrel {

namespace {

// The typing line's picture is shown in tiles of this many device pixels across: the software renderer
// repaints a changed node whole, and a keystroke changes a character or two of a line as wide as the text.
constexpr int tileWidth = 128;

// The tiles of one line's picture, left to right.
using LineTiles = std::vector<QSGImageNode*>;

// The scene graph side of the canvas: the lines under one translation that scrolls them, and while a
// heatmap fades in, the lines as they were above them.
class LinesNode : public QSGTransformNode {
public:
    LinesNode() {
        appendChildNode(&current);
        appendChildNode(&fading);
    }
    ~LinesNode() override {
        removeAllChildNodes();
        clear(current, currentLines);
        clear(fading, fadingLines);
    }

    static void remove(QSGOpacityNode& parent, LineTiles& tiles) {
        for (auto* tile : tiles) {
            parent.removeChildNode(tile);
            delete tile;
        }
        tiles.clear();
    }

    static void clear(QSGOpacityNode& parent, std::map<int, LineTiles>& nodes) {
        for (auto& [line, tiles] : nodes) {
            remove(parent, tiles);
        }
        nodes.clear();
    }

    // Moves the lines to `offset`. Setting a matrix marks the whole subtree dirty even when it is the same
    // one, and the software renderer then repaints every line in view: set it only when the text scrolled.
    void scrollTo(float offset) {
        if (offset == shownOffset) {
            return;
        }
        shownOffset = offset;
        QMatrix4x4 matrix;
        matrix.translate(0, -offset);
        setMatrix(matrix);
    }

    QSGOpacityNode current;
    QSGOpacityNode fading;
    float shownOffset = 0;
    std::map<int, LineTiles> currentLines;
    std::map<int, LineTiles> fadingLines;
};

// Gives the tile at `column` (device pixels) of a line, `width` across, its part of the line's picture.
void showTile(QQuickWindow& window, QSGImageNode& tile, const QImage& image, const QRectF& lineRect,
              int column, int width) {
    const QRect pixels(column, 0, std::min(width, image.width() - column), image.height());
    const auto scale = image.devicePixelRatio();
    // The software renderer reads the texture as soon as the node joins the tree.
    tile.setTexture(window.createTextureFromImage(image.copy(pixels)));
    tile.setRect(
        QRectF(lineRect.left() + column / scale, lineRect.top(), pixels.width() / scale, lineRect.height()));
}

template <typename Lines>
void syncLines(QQuickWindow& window, QSGOpacityNode& parent, std::map<int, LineTiles>& nodes, Lines& lines,
               bool reset) {
    if (reset) {
        LinesNode::clear(parent, nodes);
    }
    for (auto it = nodes.begin(); it != nodes.end();) {
        if (!lines.contains(it->first)) {
            LinesNode::remove(parent, it->second);
            it = nodes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [index, line] : lines) {
        auto& tiles = nodes[index];
        const auto width = line.isTiled ? tileWidth : std::max(1, line.image.width());
        const auto count = static_cast<std::size_t>((line.image.width() + width - 1) / width);
        if (!line.isNew && tiles.size() == count) {
            // Only the tiles a keystroke painted in take a new picture.
            for (auto column = line.changedFrom / width * width; column < line.changedTo; column += width) {
                showTile(window, *tiles[static_cast<std::size_t>(column / width)], line.image, line.rect,
                         column, width);
            }
        } else {
            if (tiles.size() != count) {
                LinesNode::remove(parent, tiles);
            }
            for (std::size_t i = 0; i < count; ++i) {
                const auto isAdded = i == tiles.size();
                if (isAdded) {
                    tiles.push_back(window.createImageNode());
                    tiles.back()->setOwnsTexture(true);
                }
                showTile(window, *tiles[i], line.image, line.rect, static_cast<int>(i) * width, width);
                if (isAdded) {
                    parent.appendChildNode(tiles.back());
                }
            }
        }
        line.isNew = false;
        line.changedFrom = 0;
        line.changedTo = 0;
    }
}

} // namespace

QSGNode* TypingTextCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<LinesNode*>(old);
    if (!node) {
        node = new LinesNode;
        nodesReset_ = true;
    }
    node->scrollTo(static_cast<float>(offset_));
    syncLines(*window(), node->current, node->currentLines, lines_, nodesReset_);
    syncLines(*window(), node->fading, node->fadingLines, fadingLines_, nodesReset_);
    nodesReset_ = false;
    node->current.setOpacity(heatmapFade_);
    node->fading.setOpacity(1 - heatmapFade_);
    return node;
}

} // namespace keystrel
