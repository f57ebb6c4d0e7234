/*
 * Answers a request for a ring picture by passing the racer's values to one function shared by the
 * process.
 */
#include "RacerRings.h"

namespace keystrel {

namespace {

RacerRings::Source& source() {
    static RacerRings::Source chosen;
    return chosen;
}

} // namespace

RacerRings::RacerRings(QObject* parent) : QObject(parent) {}

RacerRings* RacerRings::create(QQmlEngine*, QJSEngine*) {
    return new RacerRings;
}

void RacerRings::setSource(Source chosen) {
    source() = std::move(chosen);
}

QUrl RacerRings::ring(const QString& avatarID, qint64 wpm, double size) {
    // Calling an empty std::function throws, so without a source the address stays empty.
    if (!source()) {
        return {};
    }
    return source()(avatarID.isEmpty() ? std::nullopt : std::optional(avatarID.toStdString()),
                    ui::speedLevel(wpm), size > 80);
}

} // namespace keystrel
