#pragma once

#include <functional>
#include <memory>

class QThreadPool;

namespace keystrel {

// Where background calls run. The application runs them on a thread pool; tests hold them and run them
// when the script says so.
class WorkExecutor {
public:
    virtual ~WorkExecutor() = default;
    // Runs the job soon, on some thread other than the caller's; never fails towards the caller.
    virtual void execute(std::function<void()> job) = 0;
};

// Qt's global thread pool, or a pool of the caller's.
class ThreadPoolExecutor final : public WorkExecutor {
public:
    explicit ThreadPoolExecutor(QThreadPool* pool = nullptr);
    void execute(std::function<void()> job) override;

private:
    QThreadPool* pool_;
};

// A thread of its own that runs its jobs one after the other, for work that must not wait behind the
// pool's analyses and loads (storing a finished run). Its end waits for the job in hand and those queued.
class SerialExecutor final : public WorkExecutor {
public:
    SerialExecutor();
    ~SerialExecutor() override;
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    void execute(std::function<void()> job) override;

private:
    std::unique_ptr<QThreadPool> pool_;
};

} // namespace keystrel
