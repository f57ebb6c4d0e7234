/*
 * Keeps the toasts in two lists, visible and waiting, and gives each visible toast with a duration
 * a countdown. `remaining_` holds the time left as of the last start or pause, `running_` the
 * countdowns under way, and `holds_` the cards that keep all of them paused. A toast enters
 * through `show`, starts its time in `present` when it becomes visible, and leaves through
 * `dismiss`, which fills the free place from the waiting list. The listener is told after the
 * lists and timers have been brought up to date.
 */
#include "app/support/ToastQueue.h"

#include <algorithm>

namespace keystrel {

using namespace std::chrono_literals;

std::optional<std::chrono::milliseconds> defaultToastDuration(ToastKind kind) {
    switch (kind) {
    case ToastKind::success:
        return 4s;
    case ToastKind::info:
        return 5s;
    case ToastKind::warning:
        return 7s;
    case ToastKind::error:
        break;
    }
    // An error has no duration, so no countdown is made for it.
    return std::nullopt;
}

Toast Toast::withDuration(std::optional<std::chrono::milliseconds> chosen) const {
    Toast copy = *this;
    copy.duration = chosen;
    // The flag tells a chosen "until closed" from no choice at all, since both leave `duration`
    // empty.
    copy.isDurationSet = true;
    return copy;
}

std::optional<std::chrono::milliseconds> Toast::effectiveDuration() const {
    return isDurationSet ? duration : defaultToastDuration(kind);
}

ToastQueue::ToastQueue(Clock clock, ToastCountdowns& countdowns, std::function<void()> changed)
    : clock_(std::move(clock)), countdowns_(countdowns), changed_(std::move(changed)) {}

ToastQueue::~ToastQueue() {
    // The callbacks of running countdowns capture this queue, so they must not outlive it.
    for (const auto& [id, running] : running_) {
        countdowns_.cancel(running.countdown);
    }
}

Uuid ToastQueue::show(Toast toast) {
    if (toast.key) {
        auto sameKey = [&](const Toast& other) { return other.key == toast.key; };
        if (auto shown = std::ranges::find_if(visible_, sameKey); shown != visible_.end()) {
            // The replacement takes over the old id, so ids given out earlier, and a hold on the
            // card, still apply to it.
            const Uuid id = shown->id;
            toast.id = id;
            // The old countdown has to go first: `startTimer` does nothing for an id that is still
            // running.
            cancelTimer(id);
            if (auto duration = toast.effectiveDuration()) {
                remaining_.insert_or_assign(id, *duration);
            } else {
                // Without this, a warning replaced by an error would leave its old time behind,
                // and `startTimer` would count the error down.
                remaining_.erase(id);
            }
            *shown = std::move(toast);
            startTimer(id);
            notify();
            return id;
        }
        if (auto queued = std::ranges::find_if(waiting_, sameKey); queued != waiting_.end()) {
            toast.id = queued->id;
            *queued = std::move(toast);
            notify();
            return queued->id;
        }
    }
    const Uuid id = toast.id;
    if (visible_.size() >= maxVisible) {
        // A waiting toast uses up none of its time; its duration is first stored when it is
        // presented.
        waiting_.push_back(std::move(toast));
    } else {
        present(std::move(toast));
    }
    notify();
    return id;
}

std::optional<Toast> ToastQueue::findToast(const std::string& key) const {
    for (const auto* list : {&visible_, &waiting_}) {
        auto found = std::ranges::find_if(*list, [&](const Toast& toast) { return toast.key == key; });
        if (found != list->end()) {
            return *found;
        }
    }
    return std::nullopt;
}

void ToastQueue::present(Toast toast) {
    const Uuid id = toast.id;
    if (auto duration = toast.effectiveDuration()) {
        remaining_.insert_or_assign(id, *duration);
    }
    visible_.push_back(std::move(toast));
    startTimer(id);
}

void ToastQueue::startTimer(const Uuid& id) {
    // A toast that appears during a hold keeps its full time and starts counting when the last
    // hold ends.
    if (!holds_.empty() || running_.contains(id)) {
        return;
    }
    auto left = remaining_.find(id);
    if (left == remaining_.end()) {
        return;
    }
    // Each start takes a new number, so a late end of an earlier countdown for the same toast can
    // be told from the current one.
    const std::uint64_t countdown = ++lastCountdown_;
    running_.insert_or_assign(id, Running{clock_(), countdown});
    countdowns_.start(countdown, left->second, [this, id, countdown] { countdownEnded(id, countdown); });
}

void ToastQueue::cancelTimer(const Uuid& id) {
    if (auto running = running_.find(id); running != running_.end()) {
        countdowns_.cancel(running->second.countdown);
        running_.erase(running);
    }
}

void ToastQueue::pauseTimer(const Uuid& id) {
    auto running = running_.find(id);
    auto left = remaining_.find(id);
    if (running == running_.end() || left == remaining_.end()) {
        return;
    }
    // Read before `cancelTimer`, which erases the entry with the start time.
    const auto elapsed = clock_() - running->second.startedAt;
    cancelTimer(id);
    // A 4 s toast paused after 1.5 s keeps 2.5 s. A countdown that is overdue but has not yet
    // reported its end is kept at zero rather than below it.
    left->second = std::max(left->second - elapsed, std::chrono::nanoseconds::zero());
}

// Only the countdown that is still the toast's own may dismiss it; one that was paused, replaced or
// dismissed meanwhile ends without effect.
void ToastQueue::countdownEnded(const Uuid& id, std::uint64_t countdown) {
    auto running = running_.find(id);
    if (running == running_.end() || running->second.countdown != countdown) {
        return;
    }
    dismiss(id);
}

void ToastQueue::dismiss(const Uuid& id) {
    std::erase_if(waiting_, [&](const Toast& toast) { return toast.id == id; });
    auto shown = std::ranges::find_if(visible_, [&](const Toast& toast) { return toast.id == id; });
    // A waiting toast has no countdown, stored time or hold, so removing it from the list was
    // enough.
    if (shown == visible_.end()) {
        notify();
        return;
    }
    visible_.erase(shown);
    cancelTimer(id);
    remaining_.erase(id);
    // Called once the toast is out of the list and its time erased: if this was the last hold, the
    // countdowns of the toasts still visible resume here.
    release(id);
    while (visible_.size() < maxVisible && !waiting_.empty()) {
        Toast next = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        present(std::move(next));
    }
    notify();
}

void ToastQueue::performAction(const Uuid& id) {
    auto shown = std::ranges::find_if(visible_, [&](const Toast& toast) { return toast.id == id; });
    if (shown == visible_.end() || !shown->action) {
        return;
    }
    // Copied out because `dismiss` destroys the toast that owns it. The action runs last, so it
    // finds the toast gone and can show another.
    auto perform = shown->action->perform;
    dismiss(id);
    if (perform) {
        perform();
    }
}

void ToastQueue::hold(const Uuid& id) {
    if (std::ranges::none_of(visible_, [&](const Toast& toast) { return toast.id == id; })) {
        return;
    }
    if (!holds_.insert(id).second) {
        return;
    }
    // Only the first hold pauses; a second card held meanwhile finds the countdowns already
    // stopped.
    if (holds_.size() == 1) {
        for (const Toast& toast : visible_) {
            pauseTimer(toast.id);
        }
    }
}

void ToastQueue::release(const Uuid& id) {
    // With two cards held, releasing one changes nothing; the countdowns resume with the second.
    if (holds_.erase(id) == 0 || !holds_.empty()) {
        return;
    }
    for (const Toast& toast : visible_) {
        startTimer(toast.id);
    }
}

std::optional<std::chrono::nanoseconds> ToastQueue::remaining(const Uuid& id) const {
    auto left = remaining_.find(id);
    if (left == remaining_.end()) {
        return std::nullopt;
    }
    return left->second;
}

void ToastQueue::notify() const {
    if (changed_) {
        changed_();
    }
}

} // namespace keystrel
