#include "app/support/TaskScheduling.h"

#include <QTimer>

namespace keystrel {

namespace {

// A call often schedules the next one and so drops its own handle while its timer is still emitting; the
// timer is therefore stopped, cut off and deleted later instead of at once.
class TimerCall final : public ScheduledCall {
public:
    TimerCall(std::chrono::milliseconds delay, std::function<void()> action) : timer_(new QTimer) {
        timer_->setSingleShot(true);
        timer_->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer_, &QTimer::timeout, [action = std::move(action)] { action(); });
        timer_->start(delay);
    }
    ~TimerCall() override {
        timer_->stop();
        timer_->disconnect();
        timer_->deleteLater();
    }
    TimerCall(const TimerCall&) = delete;
    TimerCall& operator=(const TimerCall&) = delete;

private:
    QTimer* timer_;
};

} // namespace

std::unique_ptr<ScheduledCall> TimerScheduling::schedule(std::chrono::milliseconds delay,
                                                         std::function<void()> action) {
    return std::make_unique<TimerCall>(delay, std::move(action));
}

} // namespace keystrel
