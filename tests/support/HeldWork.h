#pragma once

#include "app/support/WorkExecutor.h"

#include <QCoreApplication>
#include <deque>
#include <functional>

namespace keystrel::testing {

// Holds background calls until the test runs them, in the order it chooses.
class HeldWork final : public WorkExecutor {
public:
    void execute(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
    [[nodiscard]] std::size_t count() const { return jobs_.size(); }
    // Runs the job at `index` among the held ones and delivers its result.
    void run(std::size_t index = 0) {
        auto job = std::move(jobs_.at(index));
        jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(index));
        job();
        QCoreApplication::processEvents();
    }

private:
    std::deque<std::function<void()>> jobs_;
};

} // namespace keystrel::testing
