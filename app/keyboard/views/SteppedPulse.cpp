#include "SteppedPulse.h"

#include <QEasingCurve>
#include <QPointF>
#include <cmath>
#include <functional>
#include <vector>

namespace keystrel {

namespace {

// The one timer that steps every running pulse and glide; it runs only while some of them does.
class PulseClock {
public:
    static PulseClock& shared() {
        static PulseClock clock;
        return clock;
    }

    void add(const QObject* pulse, std::function<void()> step) {
        pulses_.push_back({pulse, std::move(step)});
        if (!timer_.isActive()) {
            timer_.start();
        }
    }

    void remove(const QObject* pulse) {
        std::erase_if(pulses_, [&](const auto& entry) { return entry.pulse == pulse; });
        if (pulses_.empty()) {
            timer_.stop();
        }
    }

private:
    struct Entry {
        const QObject* pulse;
        std::function<void()> step;
    };

    PulseClock() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(SteppedPulse::stepInterval);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A step may stop a pulse, which leaves the list.
            auto entries = pulses_;
            for (const auto& entry : entries) {
                entry.step();
            }
        });
    }

    QTimer timer_;
    std::vector<Entry> pulses_;
};

} // namespace

void StepClock::add(const QObject* owner, std::function<void()> step) {
    PulseClock::shared().add(owner, std::move(step));
}

void StepClock::remove(const QObject* owner) {
    PulseClock::shared().remove(owner);
}

SteppedPulse::SteppedPulse(QObject* parent) : QObject(parent) {}

SteppedPulse::~SteppedPulse() {
    if (running_) {
        PulseClock::shared().remove(this);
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
        PulseClock::shared().add(this, [this] { step(); });
    } else {
        PulseClock::shared().remove(this);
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
    if (!(halfPeriod > 0) || !(seconds > 0)) {
        return 1;
    }
    static const QEasingCurve easeInOut = [] {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return curve;
    }();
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
