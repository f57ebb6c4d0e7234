/*
 * Checks that opening the database through openShowingProgress() shows a window while the work
 * runs and closes it afterwards. The work is simulated by sleeping, once with a database as its
 * result and once with an exception, which has to reach the caller.
 */
#include "ShellTestSupport.h"
#include "app/shell/start/DatabaseOpening.h"
#include "data/AppDatabase.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <thread>

namespace keystrel {
namespace {

using namespace std::chrono_literals;

bool updateWindowShown() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->objectName() == QStringLiteral("databaseUpdateWindow") && window->isVisible()) {
            return true;
        }
    }
    return false;
}

// However long the opening takes, a window says what is happening within a second, and goes when it ends,
// failed or not.
TEST(DatabaseOpening, ASlowOpeningShowsItsWindowWithinASecondUntilItEnds) {
    testing::ensureGuiApplication();
    bool shownEarly = false;
    // Fires about halfway through the 1500 ms of work. It can do so only if the calling thread
    // goes on handling events while it waits for the opening.
    QTimer::singleShot(800ms, [&] { shownEarly = updateWindowShown(); });
    const auto opened = openShowingProgress([] {
        std::this_thread::sleep_for(1500ms);
        return AppDatabase::inMemory(systemNow);
    });
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(shownEarly);
    EXPECT_FALSE(updateWindowShown());

    EXPECT_THROW(openShowingProgress([]() -> std::shared_ptr<AppDatabase> {
                     std::this_thread::sleep_for(500ms);
                     throw DatabaseError(DatabaseError::Kind::file, "no");
                 }),
                 DatabaseError);
    EXPECT_FALSE(updateWindowShown());
}

} // namespace
} // namespace keystrel
