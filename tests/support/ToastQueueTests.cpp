/*
 * Checks which toasts ToastQueue shows, in which order, and when they leave, on a clock that moves
 * only when a test moves it. The queue reads the time from ManualCountdowns and starts and cancels
 * its countdowns there; advance() moves the clock and calls back into the queue for those that are
 * due. Real time plays no part, so hours pass at once and every remaining time is exact. Expected
 * durations follow from the kind: five seconds for info, four for success, no end for errors.
 */
#include "app/support/ToastQueue.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

// A clock that keeps counting through a suspend, moved by hand, and the countdowns that run on it.
class ManualCountdowns final : public ToastCountdowns {
public:
    // Open to the tests so that time can pass without any countdown being delivered, which
    // advance() would do.
    std::chrono::nanoseconds now{0};

    void start(std::uint64_t countdown, std::chrono::nanoseconds span, std::function<void()> ended) override {
        // The end is stored as a point on the clock, not as a span, so later jumps of the clock
        // need no update here. Starting a number again replaces its earlier countdown.
        pending_[countdown] = {now + span, std::move(ended)};
    }
    void cancel(std::uint64_t countdown) override { pending_.erase(countdown); }

    // Moves the clock and ends every countdown whose time has come, earliest first.
    void advance(std::chrono::nanoseconds span) {
        now += span;
        // The search starts afresh after every callback, because ending one toast may make the
        // queue start or cancel others. The strict comparison lets the lowest number go first when
        // two end together.
        while (true) {
            auto due = pending_.end();
            for (auto it = pending_.begin(); it != pending_.end(); ++it) {
                if (it->second.deadline <= now &&
                    (due == pending_.end() || it->second.deadline < due->second.deadline)) {
                    due = it;
                }
            }
            if (due == pending_.end()) {
                return;
            }
            // The callback is moved out and its entry erased before the call, since the callback
            // may change the map. It already sees the clock at the end of the whole step, so a
            // countdown it starts is measured from there.
            auto ended = std::move(due->second.ended);
            pending_.erase(due);
            ended();
        }
    }

    [[nodiscard]] std::size_t running() const { return pending_.size(); }

private:
    struct Pending {
        std::chrono::nanoseconds deadline;
        std::function<void()> ended;
    };
    std::map<std::uint64_t, Pending> pending_;
};

Toast toast(std::string title, ToastKind kind = ToastKind::info, std::optional<std::string> key = {}) {
    Toast made;
    made.kind = kind;
    made.title = std::move(title);
    made.key = std::move(key);
    return made;
}

class ToastQueueTest : public ::testing::Test {
protected:
    ManualCountdowns countdowns;
    int changes = 0;
    // The queue's callbacks use the two members above, so they must be declared before it and
    // outlive it.
    ToastQueue queue{[this] { return countdowns.now; }, countdowns, [this] { ++changes; }};

    std::vector<std::string> titles(const std::vector<Toast>& toasts) const {
        std::vector<std::string> result;
        for (const Toast& shown : toasts) {
            result.push_back(shown.title);
        }
        return result;
    }
    std::vector<std::string> visible() const { return titles(queue.visible()); }
};

TEST_F(ToastQueueTest, AFourthToastWaitsForAFreePlace) {
    std::vector<Uuid> ids;
    for (std::string title : {"a", "b", "c", "d"}) {
        ids.push_back(queue.show(toast(title)));
    }
    EXPECT_EQ(visible(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(titles(queue.waiting()), (std::vector<std::string>{"d"}));
    // The dismissal happens at 2 s: a and c still end at 5 s, while d, shown only now, ends at 7
    // s.
    countdowns.advance(2s);
    queue.dismiss(ids[1]);
    EXPECT_EQ(visible(), (std::vector<std::string>{"a", "c", "d"}));
    // The waiting time does not count: d has its full five seconds from now, a and c three left.
    countdowns.advance(3s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"d"}));
    countdowns.advance(2s);
    EXPECT_TRUE(queue.visible().empty());
}

TEST_F(ToastQueueTest, ErrorsStayUntilClosedAndFillEveryPlace) {
    const Uuid first = queue.show(toast("e1", ToastKind::error));
    queue.show(toast("e2", ToastKind::error));
    queue.show(toast("e3", ToastKind::error));
    queue.show(toast("later", ToastKind::success));
    // Even an hour ends no error, so the success toast stays in the waiting list until a place is
    // freed by hand.
    countdowns.advance(1h);
    EXPECT_EQ(visible(), (std::vector<std::string>{"e1", "e2", "e3"}));
    queue.dismiss(first);
    EXPECT_EQ(visible(), (std::vector<std::string>{"e2", "e3", "later"}));
    // The success toast's four seconds began with the dismissal, not an hour earlier when it was
    // queued.
    countdowns.advance(4s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"e2", "e3"}));
}

TEST_F(ToastQueueTest, AChosenDurationWinsOverTheKinds) {
    // An empty duration means no end, even for a kind that normally has one; a given one ends even
    // an error.
    queue.show(toast("forever", ToastKind::success).withDuration(std::nullopt));
    queue.show(toast("brief", ToastKind::error).withDuration(1s));
    countdowns.advance(1min);
    EXPECT_EQ(visible(), (std::vector<std::string>{"forever"}));
}

TEST_F(ToastQueueTest, AKeyedToastReplacesItsKeyInPlace) {
    queue.show(toast("first"));
    const Uuid keyed = queue.show(toast("one avatar", ToastKind::success, "unlock"));
    queue.show(toast("third"));
    // At 3 s the keyed toast is replaced. The info toasts around it end at 5 s, and the
    // replacement at 7 s instead of the original's 4 s.
    countdowns.advance(3s);

    // The identifier stays that of the first toast, so one kept by a caller still reaches the
    // replacement.
    EXPECT_EQ(queue.show(toast("two avatars", ToastKind::success, "unlock")), keyed);
    EXPECT_EQ(visible(), (std::vector<std::string>{"first", "two avatars", "third"}));
    EXPECT_EQ(queue.visible()[1].id, keyed);
    // The replacement counts its full four seconds again.
    countdowns.advance(3s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"two avatars"}));
    countdowns.advance(1s);
    EXPECT_TRUE(queue.visible().empty());
}

TEST_F(ToastQueueTest, AKeyedToastIsFoundVisibleBeforeWaiting) {
    for (std::string title : {"a", "b", "c"}) {
        // Errors hold all three places for good, so the keyed toast has to wait and is replaced in
        // the waiting list, which keeps its single entry.
        queue.show(toast(title, ToastKind::error));
    }
    queue.show(toast("waiting", ToastKind::info, "k"));
    EXPECT_EQ(queue.findToast("k")->title, "waiting");
    queue.show(toast("replaced while waiting", ToastKind::info, "k"));
    EXPECT_EQ(queue.waiting().size(), 1u);
    EXPECT_EQ(queue.findToast("k")->title, "replaced while waiting");
    EXPECT_FALSE(queue.findToast("other").has_value());
}

TEST_F(ToastQueueTest, HoldingAnyCardPausesEveryCountdown) {
    const Uuid first = queue.show(toast("first"));
    const Uuid second = queue.show(toast("second", ToastKind::warning));
    countdowns.advance(2s);
    // Two cards are held at once, and releasing one must not restart the countdowns while the
    // other is still held.
    queue.hold(first);
    queue.hold(second);
    EXPECT_EQ(countdowns.running(), 0u);
    countdowns.advance(1min);
    queue.release(first);
    EXPECT_EQ(countdowns.running(), 0u);
    // Presented during the hold: no countdown until every hold is released.
    queue.show(toast("during hold", ToastKind::success));
    EXPECT_FALSE(queue.isCountingDown(queue.visible().back().id));
    queue.release(second);
    // The first toast had used 2 of its 5 seconds, and the minute spent on hold took nothing from
    // the other 3.
    EXPECT_EQ(queue.remaining(first), std::chrono::nanoseconds(3s));
    countdowns.advance(3s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"second", "during hold"}));
    // The toast shown during the hold gets its full four seconds from the last release, so it ends
    // one second after the first.
    countdowns.advance(1s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"second"}));
}

TEST_F(ToastQueueTest, ClosingTheHeldCardLetsTheOthersCountAgain) {
    const Uuid held = queue.show(toast("held", ToastKind::error));
    queue.show(toast("other"));
    queue.hold(held);
    // A dismissed card can no longer be released, so the dismissal must also lift its hold;
    // otherwise the other toast would never count down.
    queue.dismiss(held);
    countdowns.advance(5s);
    EXPECT_TRUE(queue.visible().empty());
}

TEST_F(ToastQueueTest, ASuspendCountsAsTimePassed) {
    queue.show(toast("before sleep", ToastKind::warning));
    const Uuid paused = queue.show(toast("hovered", ToastKind::success));
    countdowns.advance(1s);
    // One of four seconds is used up here, so three are left after the release however far the
    // clock has moved in between.
    queue.hold(paused);
    // The computer sleeps for an hour with the pointer on the card; the time left was measured before.
    countdowns.advance(1h);
    queue.release(paused);
    EXPECT_EQ(queue.remaining(paused), std::chrono::nanoseconds(3s));
    countdowns.advance(3s);
    EXPECT_EQ(visible(), (std::vector<std::string>{"before sleep"}));
    // Asleep while counting: the toast is gone as soon as the clock jumps past its end.
    countdowns.advance(8h);
    EXPECT_TRUE(queue.visible().empty());
}

TEST_F(ToastQueueTest, ATimeThatRanOutDuringAPauseEndsAtTheRelease) {
    const Uuid id = queue.show(toast("x", ToastKind::success));
    // Waking from a suspend, the pointer's entry arrives before the countdown's end is delivered.
    countdowns.now += 1h;
    queue.hold(id);
    queue.release(id);
    EXPECT_EQ(queue.remaining(id), std::chrono::nanoseconds::zero());
    // A step of no length delivers the countdown of zero that the release started; the toast
    // leaves through the usual path and not inside release().
    countdowns.advance(0s);
    EXPECT_TRUE(queue.visible().empty());
}

TEST_F(ToastQueueTest, AnActionRunsAfterItsToastIsGone) {
    bool sawToastGone = false;
    Toast withAction = toast("act");
    // The action looks at the queue while it runs, so it records whether its toast had been
    // removed before the call.
    withAction.action = ToastAction{"Open", [&] { sawToastGone = queue.visible().empty(); }};
    const Uuid id = queue.show(withAction);
    const Uuid plain = queue.show(toast("plain"));
    // Performing the action of a toast that has none leaves it in place. It is dismissed
    // afterwards so that the queue can be empty when the other action looks.
    queue.performAction(plain);
    EXPECT_EQ(queue.visible().size(), 2u);
    queue.dismiss(plain);
    queue.performAction(id);
    EXPECT_TRUE(sawToastGone);
}

TEST_F(ToastQueueTest, UnknownIdsChangeNothing) {
    queue.show(toast("a"));
    const Uuid stranger = Uuid::random();
    // The four operations share one signature and can be run from one list of member pointers. The
    // countdown still running at the end shows that holding an unknown card pauses nothing.
    for (auto operation :
         {&ToastQueue::dismiss, &ToastQueue::performAction, &ToastQueue::hold, &ToastQueue::release}) {
        (queue.*operation)(stranger);
    }
    EXPECT_EQ(visible(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(countdowns.running(), 1u);
}

} // namespace
} // namespace keystrel
