/*
 * Turns a run's moment and a given now into relative wording, through texts taken once when the
 * QML engine creates the singleton.
 */
#include "RaceTimes.h"

#include <chrono>

namespace keystrel {

RaceTimes::RaceTimes(QObject* parent) : QObject(parent), texts_(ProgressTexts::current()) {}

RaceTimes* RaceTimes::create(QQmlEngine*, QJSEngine*) {
    return new RaceTimes;
}

QString RaceTimes::relativeText(qint64 practicedAt, const QDateTime& now) const {
    const Date moment{std::chrono::milliseconds{practicedAt}};
    return QString::fromStdString(
        texts_.local().relativeText(moment, Date{std::chrono::milliseconds{now.toMSecsSinceEpoch()}}));
}

} // namespace keystrel
