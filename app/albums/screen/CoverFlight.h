#pragma once

#include "app/albums/model/FlightPath.h"
#include "app/support/TaskScheduling.h"
#include "core/TimeSpan.h"
#include "core/TypingClock.h"

#include <QImage>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace keystrel {

// The flight of an album's cover from the tile the user clicked to the head of the album page, and back to
// the tile when the user goes back. It knows where every cover tile last stood (the sources, per album and
// tile), which tile of an album is under the pointer, where each album page drew its cover (the
// destinations), and the one flight in the air; the overlay draws that flight on every display frame.
// Frames are rectangles in the overlay's coordinates. Confined to the main thread.
class CoverFlight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the albums model makes the cover flight")

    // Changes whenever a flight starts, lands or ends; bindings that ask about the flight read it.
    Q_PROPERTY(int revision READ revision NOTIFY flightChanged)
    Q_PROPERTY(bool isFlying READ isFlying NOTIFY flightChanged)
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY flightChanged)
    // False while motion is reduced: no flight starts. Written by the overlay.
    Q_PROPERTY(bool isEnabled READ isEnabled WRITE setEnabled NOTIFY isEnabledChanged)

public:
    struct Source {
        FlightRect frame;
        QUrl url;
        double radius = 0;

        friend bool operator==(const Source&, const Source&) = default;
    };

    struct Flight {
        QString albumID;
        QImage image;
        bool isReturn = false;
        FlightFrame from;
        std::optional<FlightFrame> to;
        // Typing-clock ticks at departure.
        std::optional<int64_t> departed;
        std::uint64_t token = 0;
    };

    using LargestImage = std::function<QImage(const QUrl&)>;

    // `largestImage` gives the largest picture the cover cache holds for a cover, without loading.
    CoverFlight(std::shared_ptr<TaskScheduling> scheduler, const TypingClock& clock,
                LargestImage largestImage, QObject* parent = nullptr);

    [[nodiscard]] int revision() const noexcept { return revision_; }
    [[nodiscard]] bool isFlying() const noexcept { return flight_.has_value(); }
    [[nodiscard]] bool isMoving() const noexcept { return flight_ && flight_->departed.has_value(); }
    [[nodiscard]] const std::optional<Flight>& flight() const noexcept { return flight_; }
    [[nodiscard]] bool isEnabled() const noexcept { return enabled_; }
    void setEnabled(bool enabled);

    // The outgoing flight of an album opened from a tile; the return flight of a popped album page.
    void launch(const QString& albumID);
    void flyBack(const QString& albumID);

    Q_INVOKABLE void registerSource(const QString& albumID, const QString& tileKey, const QRectF& frame,
                                    const QUrl& url, double radius);
    Q_INVOKABLE void hover(const QString& albumID, const QString& tileKey, bool isHovering);
    Q_INVOKABLE void registerDestination(const QString& albumID, const QRectF& frame, double radius);
    // A key of its own for every tile view.
    Q_INVOKABLE [[nodiscard]] QString newTileKey();

    Q_INVOKABLE [[nodiscard]] bool isArriving(const QString& albumID) const;
    Q_INVOKABLE [[nodiscard]] bool isReturning(const QString& albumID) const;
    // The cover address of the album's source tile; empty without one.
    Q_INVOKABLE [[nodiscard]] QUrl sourceURL(const QString& albumID) const;
    [[nodiscard]] std::optional<Source> source(const QString& albumID) const;
    [[nodiscard]] std::optional<std::pair<FlightRect, double>> destination(const QString& albumID) const;

    [[nodiscard]] FlightFrame frameAt(int64_t ticks) const;
    [[nodiscard]] FlightFrame currentFlightFrame() const { return frameAt(clock_.now()); }

signals:
    void flightChanged();
    // Asked just before a flight of the album starts: tiles inside a scrolled list tell no movement, so each
    // source and destination of the album reports where it stands now.
    void aboutToFly(const QString& albumID);
    void isEnabledChanged();

private:
    void setFlight(std::optional<Flight> flight);
    void land(const FlightFrame& frame);
    // Ends the flight with `token` after `delay`, unless it has landed meanwhile when `onlyWaiting`.
    void endLater(std::chrono::milliseconds delay, std::uint64_t token, bool onlyWaiting);
    void cancelEnding();
    // Ends the flight there is and announces one for the album; false when flights are off.
    bool startFlight(const QString& albumID);
    // The album's tile with the largest picture of its cover in memory; none without either.
    [[nodiscard]] std::optional<std::pair<Source, QImage>> tilePicture(const QString& albumID) const;

    std::shared_ptr<TaskScheduling> scheduler_;
    const TypingClock& clock_;
    LargestImage largestImage_;
    std::optional<Flight> flight_;
    bool enabled_ = true;
    // Per album, its tiles in the order they first reported.
    std::map<QString, std::vector<std::pair<QString, Source>>> sources_;
    std::map<QString, QString> hovered_;
    std::map<QString, std::pair<FlightRect, double>> destinations_;
    std::unique_ptr<ScheduledCall> ending_;
    std::uint64_t nextToken_ = 0;
    std::uint64_t nextTileKey_ = 0;
    int revision_ = 0;
};

} // namespace keystrel
