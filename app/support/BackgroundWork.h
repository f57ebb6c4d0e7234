#pragma once

#include "app/support/Generation.h"
#include "app/support/WorkExecutor.h"
#include "app/support/WorkResult.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <memory>
#include <type_traits>
#include <utility>

namespace keystrel {

// Runs a model's slow call (a database write, an analysis, a service request) on the worker pool and hands
// what it gave, or what it threw, back to the main thread. The result is dropped when the receiving model is
// gone, and, in the guarded form, when the model's generation has moved on since the call started.
//
// Receivers are main-thread objects; `run` is called on the main thread.
class BackgroundWork {
public:
    explicit BackgroundWork(std::shared_ptr<WorkExecutor> executor = std::make_shared<ThreadPoolExecutor>())
        : executor_(std::move(executor)) {}

    // `deliver` takes a WorkResult of what `call` returns.
    template <class Call, class Deliver> void run(QObject* receiver, Call call, Deliver deliver) const {
        start(receiver, nullptr, 0, std::move(call), std::move(deliver));
    }

    // The same, dropping the result when `generation` (which `receiver` owns) no longer has today's value.
    template <class Call, class Deliver>
    void run(QObject* receiver, const Generation& generation, Call call, Deliver deliver) const {
        start(receiver, &generation, generation.current(), std::move(call), std::move(deliver));
    }

    [[nodiscard]] WorkExecutor& executor() const noexcept { return *executor_; }

private:
    template <class Call, class Deliver>
    void start(QObject* receiver, const Generation* generation, Generation::Value noted, Call call,
               Deliver deliver) const {
        using Result = WorkResult<std::invoke_result_t<Call&>>;
        // The pointer is read only on the main thread, where the receiver is deleted, so it cannot go stale
        // between the check and the call.
        QPointer<QObject> target(receiver);
        executor_->execute(
            [target, generation, noted, call = std::move(call), deliver = std::move(deliver)]() mutable {
                auto result = std::make_shared<Result>(Result::of(call));
                // The application object outlives every model, so posting to it is safe from this thread.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [target, generation, noted, result, deliver = std::move(deliver)]() mutable {
                        if (target.isNull() || (generation != nullptr && !generation->isCurrent(noted))) {
                            return;
                        }
                        deliver(std::move(*result));
                    },
                    Qt::QueuedConnection);
            });
    }

    std::shared_ptr<WorkExecutor> executor_;
};

} // namespace keystrel
