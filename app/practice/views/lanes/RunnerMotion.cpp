#include "RunnerMotion.h"

#include "app/ui/StepClock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>

namespace keystrel {

namespace {

// A step of the clock the runner steps on while it moves.
constexpr double stepSeconds = StepClock::interval / 1000.0;
// How far off its next pixel may be for the runner to stay on that clock. A ghost that moves a pixel every
// few steps keeps to it, so that its pixels land on the frames the key guide's pulse draws anyway; a timer
// of its own would put each of them on a frame of its own.
constexpr double longestStepping = 8 * stepSeconds;

double monotonicSeconds() {
    static QElapsedTimer origin = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<double>(origin.nsecsElapsed()) / 1e9;
}

} // namespace

RunnerMotion::RunnerMotion(QObject* parent) : QObject(parent), clock_(monotonicSeconds) {
    wait_.setSingleShot(true);
    wait_.setTimerType(Qt::PreciseTimer);
    connect(&wait_, &QTimer::timeout, this, &RunnerMotion::refresh);
}

RunnerMotion::~RunnerMotion() {
    setStepping(false);
}

void RunnerMotion::setStepping(bool stepping) {
    if (stepping == stepping_) {
        return;
    }
    stepping_ = stepping;
    if (stepping) {
        StepClock::add(this, [this] { refresh(); });
    } else {
        StepClock::remove(this);
    }
}

void RunnerMotion::setDistance(double distance) {
    if (distance == target_) {
        return;
    }
    target_ = distance;
    emit inputChanged();
    scheduleEvaluation();
}

void RunnerMotion::setTravel(double travel) {
    if (travel == targetTravel_) {
        return;
    }
    targetTravel_ = travel;
    emit inputChanged();
    scheduleEvaluation();
}

QVariant RunnerMotion::motion() const {
    return motion_ ? QVariant::fromValue(*motion_) : QVariant();
}

void RunnerMotion::setMotion(const QVariant& motion) {
    std::optional<TrackMotion> next;
    if (motion.canConvert<TrackMotion>() && motion.metaType() == QMetaType::fromType<TrackMotion>()) {
        next = motion.value<TrackMotion>();
    }
    if (next == motion_) {
        return;
    }
    motion_ = std::move(next);
    emit inputChanged();
    scheduleEvaluation();
}

void RunnerMotion::setAnimates(bool animates) {
    if (animates == animates_) {
        return;
    }
    animates_ = animates;
    emit inputChanged();
}

void RunnerMotion::setInWindow(bool inWindow) {
    if (inWindow == inWindow_) {
        return;
    }
    inWindow_ = inWindow;
    emit inputChanged();
    // A replay outside a window played nothing: coming back, it goes on where the clock says it is.
    if (inWindow_ && running_) {
        const Running again = *running_;
        run(again.motion, again.travel, again.start);
    }
}

void RunnerMotion::setPixelRatio(double ratio) {
    if (ratio == pixelRatio_ || !(ratio > 0)) {
        return;
    }
    pixelRatio_ = ratio;
    emit inputChanged();
    refresh();
}

void RunnerMotion::setClock(Clock clock) {
    clock_ = std::move(clock);
}

std::optional<double> RunnerMotion::runningStart() const {
    return running_ ? std::optional(running_->start) : std::nullopt;
}

// The lane sets its distance, travel and motion one binding at a time: they are taken together, once the
// bindings of the change are done.
void RunnerMotion::scheduleEvaluation() {
    if (evaluationPending_) {
        return;
    }
    evaluationPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            evaluationPending_ = false;
            evaluate();
        },
        Qt::QueuedConnection);
}

void RunnerMotion::evaluate() {
    if (!motion_) {
        glide(target_, targetTravel_);
        return;
    }
    const double start = clock_() - static_cast<double>(motion_->atTicks) / 1e7;
    if (running_ && running_->motion.replay == motion_->replay &&
        running_->motion.length == motion_->length && running_->travel == targetTravel_ &&
        std::abs(running_->start - start) < 0.05) {
        return;
    }
    run(*motion_, targetTravel_, start);
}

void RunnerMotion::glide(double to, double travel) {
    if (running_) {
        // The replay has arrived where the lane now puts the runner: its last glide may end by itself.
        if (std::abs(to - distance_) < 0.5 && travel == travel_) {
            running_.reset();
            return;
        }
        removeAnimations();
    }
    if (to == distance_ && travel == travel_) {
        return;
    }
    const double now = clock_();
    const double shown = positionAt(now);
    const bool animated = animates_ && inWindow_ && travel == travel_ && shown < to;
    removeAnimations();
    distance_ = to;
    travel_ = travel;
    if (animated) {
        follow({{now, shown}, {now + glideSeconds, to}});
    } else {
        follow({{now, to}});
    }
}

void RunnerMotion::run(const TrackMotion& motion, double travel, double start) {
    running_ = Running{motion, travel, start};
    removeAnimations();
    const auto points = motion.points(travel, animates_ ? glideSeconds : reducedGlideSeconds);
    if (!points || points->empty()) {
        follow({{clock_(), distance_}});
        return;
    }
    distance_ = points->back().x;
    travel_ = travel;
    if (!inWindow_ || points->back().time <= 0) {
        follow({{clock_(), distance_}});
        return;
    }
    std::vector<Point> path;
    path.reserve(points->size());
    for (const auto& point : *points) {
        path.push_back({start + point.time, point.x});
    }
    follow(std::move(path));
}

void RunnerMotion::removeAnimations() {
    path_ = {{clock_(), distance_}};
}

void RunnerMotion::follow(std::vector<Point> path) {
    path_ = std::move(path);
    refresh();
}

double RunnerMotion::positionAt(double time) const {
    if (path_.empty()) {
        return distance_;
    }
    if (time <= path_.front().time) {
        return path_.front().x;
    }
    const auto after = std::upper_bound(path_.begin(), path_.end(), time,
                                        [](double t, const Point& p) { return t < p.time; });
    if (after == path_.end()) {
        return path_.back().x;
    }
    const auto before = std::prev(after);
    const double span = after->time - before->time;
    if (span <= 0) {
        return after->x;
    }
    return before->x + (after->x - before->x) * (time - before->time) / span;
}

double RunnerMotion::quantized(double x) const {
    return std::round(x * pixelRatio_) / pixelRatio_;
}

void RunnerMotion::refresh() {
    const double now = clock_();
    const double shown = quantized(positionAt(now));
    if (shown != shown_) {
        shown_ = shown;
        emit shownDistanceChanged();
    }
    // The next moment the drawn pixel changes: within the stretch the present lies in, or where the next
    // stretch that moves begins.
    std::optional<double> next;
    const auto after = std::upper_bound(path_.begin(), path_.end(), now,
                                        [](double t, const Point& p) { return t < p.time; });
    for (auto point = after; point != path_.end() && !next; ++point) {
        if (point == path_.begin()) {
            continue;
        }
        const auto& from = *std::prev(point);
        const auto& to = *point;
        if (from.x == to.x || to.time <= from.time) {
            if (from.x != to.x) {
                next = to.time;
            }
            continue;
        }
        const double begin = std::max(now, from.time);
        const double x = from.x + (to.x - from.x) * (begin - from.time) / (to.time - from.time);
        const double half = 0.5 / pixelRatio_;
        const double boundary = to.x > from.x ? quantized(x) + half : quantized(x) - half;
        const bool crosses = to.x > from.x ? boundary < to.x : boundary > to.x;
        next = crosses ? from.time + (boundary - from.x) * (to.time - from.time) / (to.x - from.x) : to.time;
        if (quantized(to.x) == shown && !crosses && point + 1 == path_.end()) {
            next.reset();
        }
    }
    nextChange_ = next;
    if (next && *next - now > longestStepping) {
        setStepping(false);
        wait_.start(static_cast<int>(std::ceil((*next - now - stepSeconds) * 1000)));
    } else if (next) {
        wait_.stop();
        setStepping(true);
    } else {
        wait_.stop();
        setStepping(false);
    }
    const bool moving = next.has_value();
    if (moving != moving_) {
        moving_ = moving;
        emit isMovingChanged();
    }
}

} // namespace keystrel
