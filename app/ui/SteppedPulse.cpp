/*
 * Computes an opacity from the time since the pulse started, not from a count of steps, so a late
 * step does not slow the pulse. `running_` is what the user asked for, while `stepping_` tells
 * whether the pulse is on the clock; they differ once the cycles are done. Changed settings start
 * a running pulse anew.
 */
#include "SteppedPulse.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>

namespace keystrel {

namespace {

QEasingCurve bezier(QPointF first, QPointF second) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(first, second, QPointF(1, 1));
    return curve;
}

const QEasingCurve& easingOf(const QString& name) {
    static const QEasingCurve easeInOut = bezier({0.42, 0}, {0.58, 1});
    static const QEasingCurve cubicIn = bezier({0.55, 0.055}, {0.675, 0.19});
    static const QEasingCurve sineInOut = bezier({0.37, 0}, {0.63, 1});
    if (name == u"cubicIn") {
        return cubicIn;
    }
    // An unknown name falls back to easeInOut.
    return name == u"sineInOut" ? sineInOut : easeInOut;
}

} // namespace

SteppedPulse::SteppedPulse(QObject* parent) : QObject(parent) {}

SteppedPulse::~SteppedPulse() {
    if (stepping_) {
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

void SteppedPulse::setCurve(const QString& curve) {
    if (curve == curve_) {
        return;
    }
    curve_ = curve;
    emit settingsChanged();
    restart();
}

void SteppedPulse::setCycles(int cycles) {
    if (cycles == cycles_) {
        return;
    }
    cycles_ = cycles;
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
    } else {
        setValue(1);
    }
    setStepping(running_);
    emit runningChanged();
}

void SteppedPulse::restart() {
    if (running_) {
        started_.restart();
        // Joins the clock again if the cycles were already done.
        setStepping(true);
        step();
    }
}

void SteppedPulse::setStepping(bool stepping) {
    if (stepping == stepping_) {
        return;
    }
    stepping_ = stepping;
    if (stepping_) {
        StepClock::add(this, [this] { step(); });
    } else {
        StepClock::remove(this);
    }
    emit pulsingChanged();
}

qreal SteppedPulse::valueAt(qreal seconds, qreal lowOpacity, qreal halfPeriod, const QString& curve) {
    // Written as negations so that NaN also gives full opacity.
    if (!(halfPeriod > 0) || !(seconds > 0)) {
        return 1;
    }
    // The way back runs the way out backwards.
    auto phase = std::fmod(seconds, 2 * halfPeriod) / halfPeriod;
    auto progress = phase < 1 ? phase : 2 - phase;
    // With a half period of 0.3 and a low opacity of 0.5, 0.45 s gives phase 1.5 and progress 0.5;
    // easeInOut maps that to 0.5, so the opacity is 0.75.
    return 1 - (1 - lowOpacity) * easingOf(curve).valueForProgress(progress);
}

void SteppedPulse::step() {
    const auto seconds = static_cast<qreal>(started_.nsecsElapsed()) / 1e9;
    // Three cycles of 0.3 s each way end at 1.8 s; 0 cycles never end.
    if (cycles_ > 0 && seconds >= cycles_ * 2 * halfPeriod_) {
        setValue(1);
        setStepping(false);
        return;
    }
    setValue(valueAt(seconds, lowOpacity_, halfPeriod_, curve_));
}

void SteppedPulse::setValue(qreal value) {
    // An unchanged value emits nothing, so bindings stay idle.
    if (value == value_) {
        return;
    }
    value_ = value;
    emit valueChanged();
}

} // namespace keystrel
