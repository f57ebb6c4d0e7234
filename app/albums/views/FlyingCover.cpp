/*
 * Draws the cover in flight, with its shadow, through scene graph nodes. Each flightChanged asks
 * for a repaint, and updatePaintNode() then reads the flight and its frame for the present moment.
 * Textures are built once per flight, recognised by its token; after that only rectangles and
 * vertices change. On a hardware renderer the rounded cover is a mesh refilled for each frame,
 * while the software renderer gets a picture with its corners already painted in.
 */
#include "FlyingCover.h"

#include "CoverBitmap.h"
#include "CoverShadow.h"
#include "app/ui/AtlasPaintedItem.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <cmath>
#include <memory>

namespace keystrel {

namespace {

// Eight segments need nine points a corner, so the ring has 36 points and the mesh 36 triangles.
constexpr int cornerSegments = 8;
// A ring of four corners, each from its first to its last point.
constexpr int ringPoints = 4 * (cornerSegments + 1);
// Used both for the blur's share of the shadow picture and for the rectangle it is spread over;
// the two have to agree or the fade is stretched wrongly.
constexpr double shadowBlur = 16;
constexpr double shadowDrop = 8;

// Every corner's points and the picture's part that fills the rectangle, recomputed per frame.
void fillCover(QSGGeometry& geometry, const QRectF& rect, double radius, const QRectF& crop) {
    // A radius above half the shorter side would make the corners overlap.
    const double r = std::min({radius, rect.width() / 2, rect.height() / 2});
    QPointF ring[ringPoints];
    // Clockwise from the top right, in step with the angles below.
    const QPointF centres[4] = {{rect.right() - r, rect.top() + r},
                                {rect.right() - r, rect.bottom() - r},
                                {rect.left() + r, rect.bottom() - r},
                                {rect.left() + r, rect.top() + r}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int segment = 0; segment <= cornerSegments; ++segment) {
            // With y pointing down, angles grow clockwise. Corner 0 runs from -90 degrees,
            // straight above its centre on the top edge, to 0 degrees on the right edge, where
            // corner 1 goes on.
            const double angle = (corner - 1 + static_cast<double>(segment) / cornerSegments) * M_PI / 2;
            ring[corner * (cornerSegments + 1) + segment] =
                centres[corner] + QPointF(std::cos(angle) * r, std::sin(angle) * r);
        }
    }
    const auto vertex = [&](const QPointF& point) {
        // The texture position follows from the place within the rectangle, so rounding the
        // corners cuts the picture without distorting it.
        const double u = (point.x() - rect.left()) / rect.width();
        const double v = (point.y() - rect.top()) / rect.height();
        return QSGGeometry::TexturedPoint2D{static_cast<float>(point.x()), static_cast<float>(point.y()),
                                            static_cast<float>(crop.left() + u * crop.width()),
                                            static_cast<float>(crop.top() + v * crop.height())};
    };
    auto* vertices = geometry.vertexDataAsTexturedPoint2D();
    const QPointF centre = rect.center();
    // A fan around the centre written as separate triangles. The modulo joins the last point to
    // the first, and the 3 * ringPoints vertices written here must match what updatePaintNode()
    // allocates.
    for (int index = 0; index < ringPoints; ++index) {
        vertices[3 * index] = vertex(centre);
        vertices[3 * index + 1] = vertex(ring[index]);
        vertices[3 * index + 2] = vertex(ring[(index + 1) % ringPoints]);
    }
}

// The cover's part of the picture that fills a rectangle of `aspect`, in texture coordinates.
QRectF fillCrop(const QSize& picture, double aspect) {
    const double pictureAspect = static_cast<double>(picture.width()) / picture.height();
    if (pictureAspect > aspect) {
        // A 300 by 200 picture in a square has an aspect of 1.5, so it shows 1 / 1.5 = 0.67 of its
        // width, starting at 0.17, and its full height.
        const double share = aspect / pictureAspect;
        return {(1 - share) / 2, 0, share, 1};
    }
    const double share = pictureAspect / aspect;
    return {0, (1 - share) / 2, 1, share};
}

// Holds what one flight needs on screen. It owns both textures, since the nodes and the material
// only point to them; the child nodes go with it.
class FlightNode final : public QSGNode {
public:
    std::uint64_t token = 0;
    std::unique_ptr<QSGTexture> coverTexture;
    std::unique_ptr<QSGTexture> shadowTexture;
    QSGImageNode* shadow = nullptr;
    // One of the two, by what the renderer can draw.
    QSGGeometryNode* cover = nullptr;
    QSGImageNode* flatCover = nullptr;
    // Kept for working out the crop again in each frame.
    QSize pictureSize;
};

} // namespace

FlyingCover::FlyingCover(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void FlyingCover::setFlight(CoverFlight* flight) {
    if (flight_ == flight) {
        return;
    }
    if (flight_) {
        // Without this the former flight would go on causing repaints here.
        disconnect(flight_, nullptr, this, nullptr);
    }
    flight_ = flight;
    if (flight_) {
        connect(flight_, &CoverFlight::flightChanged, this, &FlyingCover::step);
    }
    emit flightChanged();
    update();
}

void FlyingCover::step() {
    update();
}

QSGNode* FlyingCover::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<FlightNode*>(old);
    if (!flight_ || !flight_->flight() || !window()) {
        // Once the flight has ended, this also frees its textures.
        delete node;
        return nullptr;
    }
    const CoverFlight::Flight& flight = *flight_->flight();
    const FlightFrame frame = flight_->currentFlightFrame();
    const QRectF rect(frame.rect.x, frame.rect.y, frame.rect.width, frame.rect.height);
    // One flight can replace another between two frames, so an existing node is not enough: its
    // token must match too.
    if (!node || node->token != flight.token) {
        delete node;
        node = new FlightNode;
        node->token = flight.token;
        node->pictureSize = flight.image.size();
        const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
        const double aspect =
            flight.from.rect.height > 0 ? flight.from.rect.width / flight.from.rect.height : 1;
        // Built for the departure shape and then stretched. A cover 168 high gives a share of 16 /
        // (168 + 32) = 0.08, hence a picture of 200 rows.
        node->shadowTexture.reset(AtlasPaintedItem::atlasTexture(
            *window(),
            CoverShadow::picture(aspect, 0.22, shadowBlur / (flight.from.rect.height + 2 * shadowBlur))));
        node->shadow = window()->createImageNode();
        node->shadow->setTexture(node->shadowTexture.get());
        node->shadow->setFiltering(QSGTexture::Linear);
        node->appendChildNode(node->shadow);
        if (software) {
            // The software renderer draws no custom geometry: the corners are painted into the picture, at
            // the shape the cover starts with.
            const QSize size = flight.image.size();
            QImage rounded(size, QImage::Format_ARGB32_Premultiplied);
            rounded.fill(Qt::transparent);
            QPainter painter(&rounded);
            // Turns the radius from overlay units into picture pixels: a picture 600 wide for a
            // tile of 150 has a scale of 4, so a radius of 10 becomes 40.
            const double scale = flight.from.rect.width > 0 ? size.width() / flight.from.rect.width : 1;
            CoverBitmap::drawFilled(painter, flight.image, QRectF(QPointF(), QSizeF(size)),
                                    flight.from.radius * scale);
            // Painting has to be finished before the image is handed over as a texture.
            painter.end();
            node->coverTexture.reset(AtlasPaintedItem::atlasTexture(*window(), rounded));
            node->flatCover = window()->createImageNode();
            node->flatCover->setTexture(node->coverTexture.get());
            node->flatCover->setFiltering(QSGTexture::Linear);
            node->appendChildNode(node->flatCover);
        } else {
            // Created without the atlas option: the crop's coordinates run from 0 to 1 over the
            // whole texture, and in an atlas they would reach into other pictures.
            node->coverTexture.reset(
                window()->createTextureFromImage(flight.image, QQuickWindow::CreateTextureOptions()));
            auto* geometry =
                new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 3 * ringPoints);
            geometry->setDrawingMode(QSGGeometry::DrawTriangles);
            auto* material = new QSGTextureMaterial;
            material->setTexture(node->coverTexture.get());
            material->setFiltering(QSGTexture::Linear);
            node->cover = new QSGGeometryNode;
            node->cover->setGeometry(geometry);
            node->cover->setMaterial(material);
            // Geometry and material are deleted with their node through these flags; otherwise
            // each flight would leak them.
            node->cover->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
            node->appendChildNode(node->cover);
        }
        // One shadow and one cover, counted per node built and not per frame.
        textureUploads_ += 2;
        emit textureUploadsChanged();
    }
    node->shadow->setRect(CoverShadow::spread(rect, shadowBlur, shadowDrop));
    if (node->cover) {
        // The crop follows the present aspect, so a cover changing shape on its way shows more or
        // less of the picture instead of being squeezed.
        fillCover(*node->cover->geometry(), rect, frame.radius,
                  fillCrop(node->pictureSize, rect.height() > 0 ? rect.width() / rect.height() : 1));
        // The vertices were changed in place, which the renderer does not notice by itself.
        node->cover->markDirty(QSGNode::DirtyGeometry);
    } else {
        // Here the whole picture is stretched, together with its painted corners.
        node->flatCover->setRect(rect);
    }
    return node;
}

} // namespace keystrel
