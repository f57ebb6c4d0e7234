/*
 * Checks how changes to the toast queue reach the row model of the cards. The fixture builds the
 * toasts on a clock that stands still and on countdowns that never fire, so rows move only when a
 * test shows, acts on or dismisses a toast. A test calls watchRows() at the point where its log
 * should begin, then compares the model's signals as text in the order they came.
 */
#include "ShellTestSupport.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/support/ToastQueue.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

// Drops the callback of each countdown, so no toast can expire in the middle of a test.
class StillCountdowns final : public ToastCountdowns {
public:
    void start(std::uint64_t, std::chrono::nanoseconds, std::function<void()>) override {}
    void cancel(std::uint64_t) override {}
};

Toast keyed(std::string title, std::string key) {
    Toast toast;
    toast.title = std::move(title);
    toast.key = std::move(key);
    return toast;
}

class AppToastsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::ensureGuiApplication(); }

    AppToasts toasts{[] { return std::chrono::nanoseconds(0); }, std::make_unique<StillCountdowns>()};
    std::vector<std::string> log;

    void watchRows() {
        ToastRows* rows = toasts.cards();
        QObject::connect(rows, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int) {
            log.push_back("insert " + std::to_string(first));
        });
        QObject::connect(rows, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int) {
            log.push_back("remove " + std::to_string(first));
        });
        QObject::connect(rows, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& first, const QModelIndex&) {
                             log.push_back("change " + std::to_string(first.row()));
                         });
    }
    QString title(int row) const { return toasts.cards()->index(row).data(ToastRows::titleRole).toString(); }
};

TEST_F(AppToastsTest, AKeyedReplacementChangesItsRowInPlace) {
    watchRows();
    toasts.show(keyed("a", "a"));
    toasts.show(keyed("one avatar", "unlock"));
    toasts.show(keyed("c", "c"));
    toasts.show(keyed("two avatars", "unlock"));
    // The second "unlock" toast finds its key at row 1 and changes that row; without the match it
    // would have logged "insert 3".
    EXPECT_EQ(log, (std::vector<std::string>{"insert 0", "insert 1", "insert 2", "change 1"}));
    EXPECT_EQ(title(1), "two avatars");
}

TEST_F(AppToastsTest, ADismissalRemovesItsRowAndLetsTheNextIn) {
    Toast withAction = keyed("first", "first");
    withAction.action = ToastAction{"Open", [] {}};
    const Uuid first = toasts.show(withAction);
    // With "first" this makes four toasts, but only three get a row: "d" waits until one is free.
    for (std::string title : {"b", "c", "d"}) {
        toasts.show(keyed(title, title));
    }
    watchRows();
    EXPECT_EQ(toasts.cards()->index(0).data(ToastRows::actionTitleRole), "Open");
    toasts.performAction(QString::fromStdString(first.text()));
    // Performing the action also dismisses its toast: row 0 goes, "b" and "c" move up, and "d"
    // enters at row 2.
    EXPECT_EQ(log, (std::vector<std::string>{"remove 0", "insert 2"}));
    EXPECT_EQ(title(2), "d");
    toasts.dismiss(QStringLiteral("not an id"));
    EXPECT_EQ(toasts.cards()->rowCount(), 3);
}

} // namespace
} // namespace keystrel
