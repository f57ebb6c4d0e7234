/*
 * Turns beats of either the shared step clock or a timer of its own into `triggered` signals. The
 * setters for interval and running state go through restart(), which leaves both sources before it
 * joins at most one, so two sources never tick together. tick() checks the view on each beat, so
 * scrolling needs no notice.
 */
#include "LiveTimeLabelTicker.h"

#include "StepClock.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace keystrel {

LiveTimeLabelTicker::LiveTimeLabelTicker(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &LiveTimeLabelTicker::tick);
}

LiveTimeLabelTicker::~LiveTimeLabelTicker() {
    // The clock's callback captures `this`, so its entry has to go before the object does.
    if (onClock_) {
        StepClock::remove(this);
    }
}

void LiveTimeLabelTicker::setItem(QQuickItem* item) {
    if (item != item_) {
        item_ = item;
        emit itemChanged();
    }
}

void LiveTimeLabelTicker::setInterval(int interval) {
    if (interval != interval_) {
        interval_ = interval;
        restart();
        emit intervalChanged();
    }
}

void LiveTimeLabelTicker::setRunning(bool running) {
    if (running != running_) {
        running_ = running;
        restart();
        emit runningChanged();
    }
}

bool LiveTimeLabelTicker::stepsWithClock() const {
    // Equality alone decides: 33 ms joins the clock, 34 ms gets the timer.
    return interval_ == StepClock::interval;
}

void LiveTimeLabelTicker::restart() {
    timer_.stop();
    if (onClock_) {
        StepClock::remove(this);
        onClock_ = false;
    }
    if (!running_) {
        return;
    }
    if (stepsWithClock()) {
        StepClock::add(this, [this] { tick(); });
        onClock_ = true;
    } else {
        // A 0 ms timer would fire on every pass of the event loop.
        timer_.start(std::max(interval_, 1));
    }
}

void LiveTimeLabelTicker::tick() {
    if (isInView(item_)) {
        emit triggered();
    }
}

bool LiveTimeLabelTicker::isInView(const QQuickItem* item) {
    if (!item || !item->window() || !item->isVisible()) {
        return false;
    }
    const QSizeF window = item->window()->size();
    QRectF shown = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) &
                   QRectF(0, 0, window.width(), window.height());
    // Nearest first: out of view, the label is most often below the scrolling area it lies in.
    for (const QQuickItem* above = item->parentItem(); above && !shown.isEmpty();
         above = above->parentItem()) {
        if (above->clip()) {
            // A label from y 500 to 520 under a clip ending at 480 leaves nothing, which ends the
            // walk.
            shown &= above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
        }
    }
    return !shown.isEmpty();
}

} // namespace keystrel
