#pragma once

#include "LaneRules.h"
#include "app/results/views/ResultValues.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

class PracticeModel;

// The race lanes' values, read from the practice model: the user's lane changes with every correct
// keystroke, the ghost's only when the phase, the track or the user's finish change and once more when
// the ghost crosses the line. Between those the ghost's runner follows its replay on its own.
class RaceLanes : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(keystrel::PracticeModel* model READ model WRITE setModel NOTIFY modelChanged)

    // The user: "name", "pictureURL", "avatarID" and "wpm". A keystroke moves the lane and leaves the
    // racer and its finish alone, so each has its own notification, sent only on a change.
    Q_PROPERTY(keystrel::RacerValue typist READ typist NOTIFY typistRacerChanged)
    Q_PROPERTY(double typistFraction READ typistFraction NOTIFY typistFractionChanged)
    // The speed and place once the user has finished; -1 and 0 before.
    Q_PROPERTY(double typistFinishedWpm READ typistFinishedWpm NOTIFY typistChanged)
    Q_PROPERTY(int typistPosition READ typistPosition NOTIFY typistChanged)

    Q_PROPERTY(bool hasGhost READ hasGhost NOTIFY ghostChanged)
    // The ranked opponent, or the user for the user's own earlier attempt.
    Q_PROPERTY(keystrel::RacerValue ghostRacer READ ghostRacer NOTIFY ghostChanged)
    // The ghost is the user's own earlier attempt: drawn half transparent, read as "Ghost".
    Q_PROPERTY(bool ghostIsOwn READ ghostIsOwn NOTIFY ghostChanged)
    Q_PROPERTY(double ghostFraction READ ghostFraction NOTIFY ghostChanged)
    Q_PROPERTY(double ghostFinishedWpm READ ghostFinishedWpm NOTIFY ghostChanged)
    Q_PROPERTY(int ghostPosition READ ghostPosition NOTIFY ghostChanged)
    // A TrackMotion while the ghost runs, else nothing.
    Q_PROPERTY(QVariant ghostMotion READ ghostMotion NOTIFY ghostChanged)

public:
    explicit RaceLanes(QObject* parent = nullptr);

    [[nodiscard]] PracticeModel* model() const { return model_; }
    void setModel(PracticeModel* model);

    [[nodiscard]] RacerValue typist() const;
    [[nodiscard]] double typistFraction() const { return typistLane_.fraction; }
    [[nodiscard]] double typistFinishedWpm() const { return typistFinishedWpm_; }
    [[nodiscard]] int typistPosition() const { return typistLane_.position.value_or(0); }

    [[nodiscard]] bool hasGhost() const;
    [[nodiscard]] RacerValue ghostRacer() const;
    [[nodiscard]] bool ghostIsOwn() const;
    [[nodiscard]] double ghostFraction() const { return ghostLane_.fraction; }
    [[nodiscard]] double ghostFinishedWpm() const;
    [[nodiscard]] int ghostPosition() const { return ghostLane_.position.value_or(0); }
    [[nodiscard]] QVariant ghostMotion() const;

    // Whether the finish of a running ghost is awaited, and in how many milliseconds; for tests.
    [[nodiscard]] bool awaitsGhostFinish() const { return finish_.isActive(); }
    [[nodiscard]] int ghostFinishDelay() const { return finish_.interval(); }

signals:
    void modelChanged();
    void typistRacerChanged();
    void typistFractionChanged();
    void typistChanged();
    void ghostChanged();

private:
    void updateTypist();
    void updateGhost();
    [[nodiscard]] bool clockRuns() const;

    QPointer<PracticeModel> model_;
    TypistLane typistLane_;
    double typistFinishedWpm_ = -1;
    GhostLane ghostLane_;
    int64_t ghostElapsed_ = 0;
    QTimer finish_;
    std::optional<int64_t> awaitedFinish_;
};

} // namespace keystrel
