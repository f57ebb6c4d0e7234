/*
 * Produces an opacity that swings between 1 and a low value while running. StepClock calls step,
 * which computes the value from the time elapsed rather than from the last value, so late or
 * skipped steps cause no drift. Changing a setting while running starts the swing again from 1.
 */
#include "SteppedPulse.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>

namespace keystrel {

SteppedPulse::SteppedPulse(QObject* parent) : QObject(parent) {}

SteppedPulse::~SteppedPulse() {
    if (running_) {
        StepClock::remove(this);
    }
}

void SteppedPulse::setLowOpacity(qreal opacity) {
    if (opacity == lowOpacity_) {
        return;
    }
    lowOpacity_ = opacity;
    emit settingsChanged();
    restart();
}

void SteppedPulse::setHalfPeriod(qreal seconds) {
    if (seconds == halfPeriod_) {
        return;
    }
    halfPeriod_ = seconds;
    emit settingsChanged();
    restart();
}

void SteppedPulse::setRunning(bool running) {
    if (running == running_) {
        return;
    }
    running_ = running;
    if (running_) {
        started_.start();
        StepClock::add(this, [this] { step(); });
    } else {
        StepClock::remove(this);
        setValue(1);
    }
    emit runningChanged();
}

void SteppedPulse::restart() {
    if (running_) {
        started_.restart();
        step();
    }
}

qreal SteppedPulse::valueAt(qreal seconds, qreal lowOpacity, qreal halfPeriod) {
    // The negated comparisons also catch NaN, and a zero half period never reaches the division.
    if (!(halfPeriod > 0) || !(seconds > 0)) {
        return 1;
    }
    static const QEasingCurve easeInOut = [] {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return curve;
    }();
    // With a half period of 0.5 s, 0.75 s gives phase 1.5 and progress 0.5; a low opacity of 0.4
    // then yields 0.7.
    auto phase = std::fmod(seconds, 2 * halfPeriod) / halfPeriod;
    auto progress = phase < 1 ? phase : 2 - phase;
    return 1 - (1 - lowOpacity) * easeInOut.valueForProgress(progress);
}

void SteppedPulse::step() {
    setValue(valueAt(static_cast<qreal>(started_.nsecsElapsed()) / 1e9, lowOpacity_, halfPeriod_));
}

void SteppedPulse::setValue(qreal value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit valueChanged();
}

} // namespace keystrel
