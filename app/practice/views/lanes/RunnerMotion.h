#pragma once

#include "app/results/model/RaceTrack.h"

#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(keystrel::TrackMotion)

namespace keystrel {

// Where the runner of a race lane is drawn, moment by moment. The user's runner glides for 0.25 s to each
// new distance; a running ghost follows its whole replay, laid out as keyframes once, on its own. The
// position is a line of (time, x) points on the monotonic clock, drawn in whole device pixels: the view
// changes only when the runner reaches its next pixel, so a glide of a few pixels draws a few frames, a
// ghost between keystrokes draws none, and a re-evaluation with the same motion leaves it alone. A
// timer sleeps through the stretches where it stands; once its next pixel is a few steps away it steps
// on the keyboard's clock of 30 steps a second with the caret's spring, the hands' glide and the key
// guide's pulse, so that its steps share their frames instead of drawing frames of their own between
// them.
class RunnerMotion : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // Where the lane puts the runner, in points from the start of the lane.
    Q_PROPERTY(double distance READ distance WRITE setDistance NOTIFY inputChanged)
    Q_PROPERTY(double travel READ travel WRITE setTravel NOTIFY inputChanged)
    // A TrackMotion while a ghost runs; anything else for none.
    Q_PROPERTY(QVariant motion READ motion WRITE setMotion NOTIFY inputChanged)
    // False while the system or the application reduces motion.
    Q_PROPERTY(bool animates READ animates WRITE setAnimates NOTIFY inputChanged)
    // Whether the runner is in a window; outside one nothing plays.
    Q_PROPERTY(bool inWindow READ inWindow WRITE setInWindow NOTIFY inputChanged)
    // Device pixels per point: the runner moves by whole device pixels.
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY inputChanged)
    // Where the runner is drawn now.
    Q_PROPERTY(double shownDistance READ shownDistance NOTIFY shownDistanceChanged)
    // Whether the runner is on its way somewhere now.
    Q_PROPERTY(bool isMoving READ isMoving NOTIFY isMovingChanged)

public:
    using Clock = std::function<double()>;

    static constexpr double glideSeconds = 0.25;
    static constexpr double reducedGlideSeconds = 0.001;

    explicit RunnerMotion(QObject* parent = nullptr);
    ~RunnerMotion() override;

    [[nodiscard]] double distance() const { return target_; }
    void setDistance(double distance);
    [[nodiscard]] double travel() const { return targetTravel_; }
    void setTravel(double travel);
    [[nodiscard]] QVariant motion() const;
    void setMotion(const QVariant& motion);
    [[nodiscard]] bool animates() const { return animates_; }
    void setAnimates(bool animates);
    [[nodiscard]] bool inWindow() const { return inWindow_; }
    void setInWindow(bool inWindow);
    [[nodiscard]] double pixelRatio() const { return pixelRatio_; }
    void setPixelRatio(double ratio);
    [[nodiscard]] double shownDistance() const { return shown_; }
    [[nodiscard]] bool isMoving() const { return moving_; }
    // When the shown distance changes next, on the clock; nothing while the runner stands for good.
    [[nodiscard]] std::optional<double> nextChange() const { return nextChange_; }

    // Seconds on a monotonic clock; tests set a clock of their own and call `refresh` after moving it.
    void setClock(Clock clock);
    void refresh();
    // The model position, where the runner rests once every glide is over.
    [[nodiscard]] double restingDistance() const { return distance_; }
    // The replay under way, if any: its start on the clock.
    [[nodiscard]] std::optional<double> runningStart() const;

signals:
    void inputChanged();
    void shownDistanceChanged();
    void isMovingChanged();

private:
    struct Running {
        TrackMotion motion;
        double travel = 0;
        double start = 0;
    };
    struct Point {
        double time = 0;
        double x = 0;
    };
    void scheduleEvaluation();
    void evaluate();
    void glide(double to, double travel);
    void run(const TrackMotion& motion, double travel, double start);
    void follow(std::vector<Point> path);
    void removeAnimations();
    void setStepping(bool stepping);
    [[nodiscard]] double positionAt(double time) const;
    [[nodiscard]] double quantized(double x) const;

    double target_ = 0;
    double targetTravel_ = 0;
    std::optional<TrackMotion> motion_;
    bool animates_ = true;
    bool inWindow_ = false;
    bool evaluationPending_ = false;

    double distance_ = 0;
    double travel_ = 0;
    std::optional<Running> running_;
    std::vector<Point> path_;
    double pixelRatio_ = 1;
    double shown_ = 0;
    bool moving_ = false;
    std::optional<double> nextChange_;
    Clock clock_;
    QTimer wait_;
    bool stepping_ = false;
};

} // namespace keystrel
