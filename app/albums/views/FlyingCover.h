#pragma once

#include "CoverFlight.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// The cover in flight, drawn above the albums screen: a textured node of the flight's picture with rounded
// corners in its geometry over a shadow blurred once, both made when the flight starts. Each display frame
// only moves their vertices (`step`), so nothing is painted, decoded or uploaded in flight. Frames are in
// this item's coordinates, which must be those of the cover flight's sources and destinations.
class FlyingCover : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::CoverFlight* flight READ flight WRITE setFlight NOTIFY flightChanged)
    // Pictures handed to the renderer so far: two per flight.
    Q_PROPERTY(int textureUploads READ textureUploads NOTIFY textureUploadsChanged)

public:
    explicit FlyingCover(QQuickItem* parent = nullptr);

    [[nodiscard]] CoverFlight* flight() const { return flight_; }
    void setFlight(CoverFlight* flight);
    [[nodiscard]] int textureUploads() const noexcept { return textureUploads_; }

    // Moves the cover to where its flight stands now.
    Q_INVOKABLE void step();

signals:
    void flightChanged();
    void textureUploadsChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    QPointer<CoverFlight> flight_;
    int textureUploads_ = 0;
};

} // namespace keystrel
