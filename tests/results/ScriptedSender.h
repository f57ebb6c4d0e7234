#pragma once

#include "app/results/model/SessionRatingError.h"
#include "app/results/model/SessionRatingSending.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace keystrel::testing {

// A sender whose answers the test gives one by one; it keeps every submission it was handed.
class ScriptedSender final : public SessionRatingSending {
public:
    void send(const SessionRatingSubmission& submission) override {
        std::unique_lock guard(mutex_);
        sent_.push_back(submission);
        changed_.wait(guard, [this] { return !answers_.empty() || released_; });
        if (answers_.empty()) {
            return;
        }
        const bool accepted = answers_.front();
        answers_.erase(answers_.begin());
        if (!accepted) {
            throw SessionRatingError("the server answered with status 500");
        }
    }

    void answer(bool accepted) {
        std::scoped_lock guard(mutex_);
        answers_.push_back(accepted);
        changed_.notify_all();
    }

    // Every send from now on is accepted without waiting, so that no send outlives the test.
    void release() {
        std::scoped_lock guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    [[nodiscard]] std::vector<SessionRatingSubmission> sent() const {
        std::scoped_lock guard(mutex_);
        return sent_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<bool> answers_;
    bool released_ = false;
    std::vector<SessionRatingSubmission> sent_;
};

} // namespace keystrel::testing
