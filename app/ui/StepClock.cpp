/*
 * Fans one precise timer out to a list of owner and callback pairs. StepTimer and other owners
 * join with add() and must leave with remove() before they are destroyed, since the list does not
 * own them. The first entry starts the timer and the last to leave stops it.
 */
#include "StepClock.h"

#include <QTimer>
#include <vector>

namespace keystrel {

namespace {

class SharedClock {
public:
    static SharedClock& shared() {
        static SharedClock clock;
        return clock;
    }

    void add(const QObject* owner, std::function<void()> step) {
        entries_.push_back({owner, std::move(step)});
        // Starting an active timer again would restart its interval and delay the others' next
        // step.
        if (!timer_.isActive()) {
            timer_.start();
        }
    }

    void remove(const QObject* owner) {
        // Drops all entries of the owner; an unknown owner changes nothing.
        std::erase_if(entries_, [&](const auto& entry) { return entry.owner == owner; });
        if (entries_.empty()) {
            timer_.stop();
        }
    }

private:
    struct Entry {
        const QObject* owner;
        std::function<void()> step;
    };

    SharedClock() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(StepClock::interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // A step may stop its owner, which leaves the list.
            auto entries = entries_;
            for (const auto& entry : entries) {
                entry.step();
            }
        });
    }

    QTimer timer_;
    std::vector<Entry> entries_;
};

} // namespace

void StepClock::add(const QObject* owner, std::function<void()> step) {
    SharedClock::shared().add(owner, std::move(step));
}

void StepClock::remove(const QObject* owner) {
    SharedClock::shared().remove(owner);
}

StepTimer::StepTimer(QObject* parent) : QObject(parent) {}

StepTimer::~StepTimer() {
    setRunning(false);
}

void StepTimer::setRunning(bool running) {
    // Keeps it to one entry per timer, so `triggered` comes once a step.
    if (running == running_) {
        return;
    }
    running_ = running;
    if (running_) {
        StepClock::add(this, [this] { emit triggered(); });
    } else {
        StepClock::remove(this);
    }
    emit runningChanged();
}

} // namespace keystrel
