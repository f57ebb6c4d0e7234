#pragma once

#include "data/db/Uuid.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace keystrel {

enum class ToastKind { success, info, warning, error };

// The time a toast of the kind stays: 4, 5 and 7 seconds, and none for an error, which stays until closed.
[[nodiscard]] std::optional<std::chrono::milliseconds> defaultToastDuration(ToastKind kind);

struct ToastAction {
    std::string title;
    std::function<void()> perform;
};

// Rich content of a toast: the achievements (by id) whose avatars it shows. A toast with content is drawn
// as the achievement toast.
struct ToastContent {
    std::vector<std::string> avatars;
    bool operator==(const ToastContent&) const = default;
};

// One short notice over the main window. Title and message are shown as given: producers translate them.
struct Toast {
    Uuid id = Uuid::random();
    ToastKind kind = ToastKind::info;
    std::string title;
    std::string message;
    std::optional<ToastContent> content;
    std::optional<ToastAction> action;
    // A later toast with the same key replaces this one in place.
    std::optional<std::string> key;
    std::optional<std::chrono::milliseconds> duration;
    bool isDurationSet = false;

    // A copy that stays for `duration`, or until closed when there is none, whatever its kind.
    [[nodiscard]] Toast withDuration(std::optional<std::chrono::milliseconds> chosen) const;
    [[nodiscard]] std::optional<std::chrono::milliseconds> effectiveDuration() const;
};

// Runs the countdowns of visible toasts on a clock that keeps counting while the computer sleeps.
class ToastCountdowns {
public:
    virtual ~ToastCountdowns() = default;
    // Calls `ended` once when `span` has passed, unless the countdown is cancelled first.
    virtual void start(std::uint64_t countdown, std::chrono::nanoseconds span,
                       std::function<void()> ended) = 0;
    virtual void cancel(std::uint64_t countdown) = 0;
};

// The application's toasts: at most three visible, the rest waiting in order of arrival. A keyed toast
// replaces the earlier one with its key in place; a visible toast with a duration dismisses itself when its
// time is up, and while the pointer rests on any card every countdown pauses and later resumes with the time
// that was left. Confined to one thread.
class ToastQueue {
public:
    static constexpr std::size_t maxVisible = 3;
    // Time since an arbitrary start that keeps counting during suspend.
    using Clock = std::function<std::chrono::nanoseconds()>;

    // `changed` runs after every operation that may have changed the visible or waiting toasts.
    ToastQueue(Clock clock, ToastCountdowns& countdowns, std::function<void()> changed = {});
    ~ToastQueue();
    ToastQueue(const ToastQueue&) = delete;
    ToastQueue& operator=(const ToastQueue&) = delete;

    // The id the toast is known by now: its own, or that of the keyed toast it replaced.
    Uuid show(Toast toast);
    // The toast with that key, the visible one before a waiting one.
    [[nodiscard]] std::optional<Toast> findToast(const std::string& key) const;
    void dismiss(const Uuid& id);
    // Dismisses a visible toast that has an action, then runs the action.
    void performAction(const Uuid& id);
    // The pointer entered or left the card of a visible toast.
    void hold(const Uuid& id);
    void release(const Uuid& id);

    [[nodiscard]] const std::vector<Toast>& visible() const noexcept { return visible_; }
    [[nodiscard]] const std::vector<Toast>& waiting() const noexcept { return waiting_; }
    // The time a visible toast still has; none for one that stays until closed.
    [[nodiscard]] std::optional<std::chrono::nanoseconds> remaining(const Uuid& id) const;
    [[nodiscard]] bool isCountingDown(const Uuid& id) const { return running_.contains(id); }

private:
    struct Running {
        std::chrono::nanoseconds startedAt;
        std::uint64_t countdown;
    };

    void present(Toast toast);
    void startTimer(const Uuid& id);
    void cancelTimer(const Uuid& id);
    void pauseTimer(const Uuid& id);
    void countdownEnded(const Uuid& id, std::uint64_t countdown);
    void notify() const;

    Clock clock_;
    ToastCountdowns& countdowns_;
    std::function<void()> changed_;
    std::vector<Toast> visible_;
    std::vector<Toast> waiting_;
    std::map<Uuid, std::chrono::nanoseconds> remaining_;
    std::map<Uuid, Running> running_;
    std::set<Uuid> holds_;
    std::uint64_t lastCountdown_ = 0;
};

} // namespace keystrel
