#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace keystrel {

// The one timer of 30 steps a second that every pulse, glide, spring and live label of the process steps
// on, so that a window draws one frame for all of them together. It runs only while something steps on
// it; an owner steps once a step.
class StepClock {
public:
    // Milliseconds between two steps.
    static constexpr int interval = 33;

    static void add(const QObject* owner, std::function<void()> step);
    static void remove(const QObject* owner);
};

// The step clock for QML: `triggered` on every step while it runs.
class StepTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int interval READ interval CONSTANT)

public:
    explicit StepTimer(QObject* parent = nullptr);
    ~StepTimer() override;

    [[nodiscard]] bool isRunning() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] static int interval() { return StepClock::interval; }

signals:
    void runningChanged();
    void triggered();

private:
    bool running_ = false;
};

} // namespace keystrel
