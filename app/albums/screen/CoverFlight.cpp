/*
 * Animates an album's cover between its tile and its page. Tiles and pages register their frames
 * here. A launch takes off from a tile and waits until the page registers its cover, while a
 * return knows both ends and lands at once. At most one flight exists at a time, and each has a
 * token so that a late timer cannot end a newer flight. Frames are computed on request from the
 * clock ticks passed in.
 */
#include "CoverFlight.h"

#include <QPointer>

namespace keystrel {

namespace {

FlightRect flightRect(const QRectF& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

} // namespace

CoverFlight::CoverFlight(std::shared_ptr<TaskScheduling> scheduler, const TypingClock& clock,
                         LargestImage largestImage, QObject* parent)
    : QObject(parent), scheduler_(std::move(scheduler)), clock_(clock),
      largestImage_(std::move(largestImage)) {}

void CoverFlight::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        emit isEnabledChanged();
    }
}

// Clearing an already empty flight is silent. Any other call raises the revision and signals,
// without comparing the flights.
void CoverFlight::setFlight(std::optional<Flight> flight) {
    if (!flight && !flight_) {
        return;
    }
    flight_ = std::move(flight);
    ++revision_;
    emit flightChanged();
}

void CoverFlight::cancelEnding() {
    ending_.reset();
}

void CoverFlight::endLater(std::chrono::milliseconds delay, std::uint64_t token, bool onlyWaiting) {
    // The guarded pointer becomes null when the flight object is destroyed, so a timer that fires
    // afterwards does nothing.
    QPointer<CoverFlight> self(this);
    ending_ = scheduler_->schedule(delay, [self, token, onlyWaiting] {
        if (!self || !self->flight_ || self->flight_->token != token) {
            return;
        }
        // A launch timeout only ends a flight that still waits for its page; one that already has
        // a target is ended by the timer set in land.
        if (onlyWaiting && self->flight_->to) {
            return;
        }
        self->setFlight(std::nullopt);
    });
}

bool CoverFlight::startFlight(const QString& albumID) {
    cancelEnding();
    setFlight(std::nullopt);
    if (!enabled_) {
        return false;
    }
    // Emitted before the tile is looked up, so directly connected handlers can still register
    // fresh frames for this takeoff.
    emit aboutToFly(albumID);
    return true;
}

// Gives nothing when no tile is registered, its URL is empty or no picture is at hand. The caller
// then starts no flight and the page simply opens or closes.
std::optional<std::pair<CoverFlight::Source, QImage>> CoverFlight::tilePicture(const QString& albumID) const {
    const auto tile = source(albumID);
    if (!tile || tile->url.isEmpty()) {
        return std::nullopt;
    }
    QImage image = largestImage_(tile->url);
    if (image.isNull()) {
        return std::nullopt;
    }
    return std::pair{*tile, std::move(image)};
}

void CoverFlight::launch(const QString& albumID) {
    if (!startFlight(albumID)) {
        return;
    }
    auto tile = tilePicture(albumID);
    if (!tile) {
        return;
    }
    const std::uint64_t token = ++nextToken_;
    setFlight(Flight{albumID,
                     std::move(tile->second),
                     false,
                     {tile->first.frame, tile->first.radius},
                     std::nullopt,
                     std::nullopt,
                     token});
    // If the page never registers its cover, this removes the waiting flight.
    endLater(std::chrono::milliseconds(static_cast<int64_t>(coverLaunchTimeoutSeconds * 1000)), token, true);
}

void CoverFlight::flyBack(const QString& albumID) {
    if (!startFlight(albumID)) {
        return;
    }
    const auto page = destination(albumID);
    if (!page) {
        return;
    }
    auto tile = tilePicture(albumID);
    if (!tile) {
        return;
    }
    setFlight(Flight{albumID,
                     std::move(tile->second),
                     true,
                     {page->first, page->second},
                     std::nullopt,
                     std::nullopt,
                     ++nextToken_});
    // Both ends are known, so the flight gets its target and departure time right away instead of
    // waiting for a registration.
    land({tile->first.frame, tile->first.radius});
}

void CoverFlight::land(const FlightFrame& frame) {
    if (!flight_) {
        return;
    }
    Flight landed = *flight_;
    // Works on a copy and hands it to setFlight, so the change is counted and signalled. The token
    // stays the same, because this is still the same flight.
    landed.to = frame;
    landed.departed = clock_.now();
    const std::uint64_t token = landed.token;
    setFlight(std::move(landed));
    cancelEnding();
    endLater(std::chrono::milliseconds(static_cast<int64_t>(coverFlightSeconds * 1000)), token, false);
}

void CoverFlight::registerSource(const QString& albumID, const QString& tileKey, const QRectF& frame,
                                 const QUrl& url, double radius) {
    if (albumID.isEmpty()) {
        return;
    }
    auto& tiles = sources_[albumID];
    const Source entry{flightRect(frame), url, radius};
    // A known tile is updated in place and keeps its position, which matters because source falls
    // back to the first entry.
    for (auto& [key, tile] : tiles) {
        if (key == tileKey) {
            tile = entry;
            return;
        }
    }
    tiles.emplace_back(tileKey, entry);
}

void CoverFlight::hover(const QString& albumID, const QString& tileKey, bool isHovering) {
    if (isHovering) {
        hovered_[albumID] = tileKey;
        return;
    }
    const auto found = hovered_.find(albumID);
    // Only the tile recorded as hovered may clear the entry. If the pointer enters tile 2 before
    // tile 1 reports its exit, the late exit of 1 leaves 2 in place.
    if (found != hovered_.end() && found->second == tileKey) {
        hovered_.erase(found);
    }
}

void CoverFlight::registerDestination(const QString& albumID, const QRectF& frame, double radius) {
    destinations_[albumID] = {flightRect(frame), radius};
    // Only the first registration during a launch lands the cover. Later ones just update the
    // stored frame, which the next return flight starts from.
    if (isArriving(albumID) && !flight_->to) {
        land({flightRect(frame), radius});
    }
}

QString CoverFlight::newTileKey() {
    return QString::number(++nextTileKey_);
}

bool CoverFlight::isArriving(const QString& albumID) const {
    return flight_ && flight_->albumID == albumID && !flight_->isReturn;
}

bool CoverFlight::isReturning(const QString& albumID) const {
    return flight_ && flight_->albumID == albumID && flight_->isReturn;
}

// Prefers the hovered tile, since an album can have several tiles on screen. If that tile is not
// registered, the first one registered is used.
std::optional<CoverFlight::Source> CoverFlight::source(const QString& albumID) const {
    const auto tiles = sources_.find(albumID);
    if (tiles == sources_.end() || tiles->second.empty()) {
        return std::nullopt;
    }
    if (const auto hovered = hovered_.find(albumID); hovered != hovered_.end()) {
        for (const auto& [key, tile] : tiles->second) {
            if (key == hovered->second) {
                return tile;
            }
        }
    }
    return tiles->second.front().second;
}

QUrl CoverFlight::sourceURL(const QString& albumID) const {
    const auto tile = source(albumID);
    return tile ? tile->url : QUrl();
}

std::optional<std::pair<FlightRect, double>> CoverFlight::destination(const QString& albumID) const {
    const auto found = destinations_.find(albumID);
    return found == destinations_.end() ? std::nullopt : std::optional(found->second);
}

FlightFrame CoverFlight::frameAt(int64_t ticks) const {
    if (!flight_) {
        return {};
    }
    // Stays empty while a launch waits for its page. Once departed, ticks half of ticksPerSecond
    // later give 0.5.
    std::optional<double> seconds;
    if (flight_->departed) {
        seconds =
            static_cast<double>(ticks - *flight_->departed) / static_cast<double>(TimeSpan::ticksPerSecond);
    }
    return coverFlightFrame(flight_->from, flight_->to, seconds);
}

} // namespace keystrel
