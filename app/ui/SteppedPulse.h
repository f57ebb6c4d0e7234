#pragma once

#include "app/ui/StepClock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace keystrel {

// An opacity that runs from 1 to `lowOpacity` in `halfPeriod` seconds and back along the same `curve`
// ("easeInOut", "cubicIn" or "sineInOut"), for as long as it runs or for `cycles` times, and stands at 1
// otherwise. Every pulse of the process steps on the step clock, 30 steps a second: a soft fade of a few
// tenths of a second looks the same, and a window that only pulses draws a frame for all its pulses together,
// half as often as the display would. A pulse that has done its cycles draws nothing until it starts again,
// so that a page that waits on its user for long rests.
class SteppedPulse : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(qreal lowOpacity READ lowOpacity WRITE setLowOpacity NOTIFY settingsChanged)
    Q_PROPERTY(qreal halfPeriod READ halfPeriod WRITE setHalfPeriod NOTIFY settingsChanged)
    Q_PROPERTY(QString curve READ curve WRITE setCurve NOTIFY settingsChanged)
    // How many times it goes down and back before it stands at 1; 0 for as long as it runs.
    Q_PROPERTY(int cycles READ cycles WRITE setCycles NOTIFY settingsChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    // Running and not done with its cycles.
    Q_PROPERTY(bool pulsing READ isPulsing NOTIFY pulsingChanged)
    Q_PROPERTY(qreal value READ value NOTIFY valueChanged)

public:
    explicit SteppedPulse(QObject* parent = nullptr);
    ~SteppedPulse() override;

    [[nodiscard]] qreal lowOpacity() const { return lowOpacity_; }
    void setLowOpacity(qreal opacity);
    [[nodiscard]] qreal halfPeriod() const { return halfPeriod_; }
    void setHalfPeriod(qreal seconds);
    [[nodiscard]] QString curve() const { return curve_; }
    void setCurve(const QString& curve);
    [[nodiscard]] int cycles() const { return cycles_; }
    void setCycles(int cycles);
    [[nodiscard]] bool isRunning() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] bool isPulsing() const { return stepping_; }
    [[nodiscard]] qreal value() const { return value_; }
    // Starts the pulse again from full opacity, its cycles anew.
    Q_INVOKABLE void restart();

    // The opacity `seconds` after the pulse started.
    [[nodiscard]] static qreal valueAt(qreal seconds, qreal lowOpacity, qreal halfPeriod,
                                       const QString& curve = QStringLiteral("easeInOut"));
    // Milliseconds between two steps of every pulse.
    static constexpr int stepInterval = StepClock::interval;

signals:
    void settingsChanged();
    void runningChanged();
    void pulsingChanged();
    void valueChanged();

private:
    void step();
    void setStepping(bool stepping);
    void setValue(qreal value);

    qreal lowOpacity_ = 0.5;
    qreal halfPeriod_ = 0.3;
    QString curve_ = QStringLiteral("easeInOut");
    int cycles_ = 0;
    bool running_ = false;
    bool stepping_ = false;
    qreal value_ = 1;
    QElapsedTimer started_;
};

} // namespace keystrel
