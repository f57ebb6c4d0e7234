#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

namespace keystrel {

// The ticks of a `LiveTimeLabel`: `triggered` every `interval` milliseconds while it runs and its item
// shows in its window, on the step clock at that clock's rate (so that new texts land on the frames the
// pulses and glides draw anyway), else on a timer of its own. A tick out of view costs no script.
class LiveTimeLabelTicker : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(int interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(bool running READ isRunning WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool stepsWithClock READ stepsWithClock NOTIFY intervalChanged)

public:
    explicit LiveTimeLabelTicker(QObject* parent = nullptr);
    ~LiveTimeLabelTicker() override;

    [[nodiscard]] QQuickItem* item() const { return item_; }
    void setItem(QQuickItem* item);
    [[nodiscard]] int interval() const { return interval_; }
    void setInterval(int interval);
    [[nodiscard]] bool isRunning() const { return running_; }
    void setRunning(bool running);
    [[nodiscard]] bool stepsWithClock() const;

    // Whether any of `item` lies inside its window and inside every clipping item above it.
    [[nodiscard]] static bool isInView(const QQuickItem* item);

signals:
    void itemChanged();
    void intervalChanged();
    void runningChanged();
    void triggered();

private:
    void restart();
    void tick();

    QPointer<QQuickItem> item_;
    int interval_ = 33;
    bool running_ = false;
    bool onClock_ = false;
    QTimer timer_;
};

} // namespace keystrel
