#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

namespace keystrel {

class PracticeModel;

// Practice models in every state the practice page shows, for the page's gallery: each is a real model
// over an in-memory database with the real typing session, typed on a hand-set clock, with its timers
// and background work run by hand.
class PracticeFixtures : public QObject {
    Q_OBJECT

public:
    explicit PracticeFixtures(QObject* parent = nullptr);
    ~PracticeFixtures() override;

    // "ready", "startingLights", "running", "mistake", "finished", "timedOut", "ranked" (racing a dealt
    // opponent), "dealing", "rankedFailure", "album" (a step with its conditions), "albumPassed" (the step
    // just passed, counting down), "ghost" (racing an earlier run) or "empty" (no text).
    Q_INVOKABLE keystrel::PracticeModel* model(const QString& state);

private:
    struct Run;
    std::vector<std::unique_ptr<Run>> runs_;
};

} // namespace keystrel
