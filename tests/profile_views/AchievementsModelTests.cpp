/*
 * Runs AchievementsModel against the test database, toasts, telemetry and background work that
 * stays held until released. A test sets the statistics, then asks the model to grant, refresh or
 * reload, and looks at the stored entitlements, the visible toasts and the counters that the
 * callbacks raise. Grants and reloads take effect within the call, while a refresh finishes later.
 */
#include "ProfileTestSupport.h"

namespace keystrel::testing {
namespace {

// The name is derived from the id, so the toast texts can be predicted: "ten" becomes "Name ten".
// The rule has no language.
Achievement achievement(const std::string& id, const std::string& type, int64_t target) {
    return {id, "Name " + id, AchievementCategory::milestones, 0, {type, target, {}}};
}

// The services and the granted callback capture the fixture, so a model must not outlive it; each
// test keeps its model in a local variable.
class Achievements : public ProfileTest {
protected:
    std::unique_ptr<AchievementsModel> makeModel() {
        AchievementsModel::Services services;
        services.database = database;
        // The order matters: the merged toast text and the filtered lists are expected as ten,
        // speedy, far. The 500 races of "far" stay out of reach in these tests, which leaves one
        // entry in progress.
        services.catalog = {achievement("ten", "total_races", 10), achievement("speedy", "best_wpm", 40),
                            achievement("far", "total_races", 500)};
        services.showToast = [this](Toast toast) { toasts.show(std::move(toast)); };
        services.findToast = [this](const std::string& key) { return toasts.findToast(key); };
        services.showAchievements = [this] { ++screensShown; };
        services.work = background();
        services.telemetry = telemetry;
        auto model = std::make_unique<AchievementsModel>(std::move(services));
        model->setOnGranted([this] { ++pushes; });
        return model;
    }

    // Gives "type:id" for each row in the order the database returns them, so a reward of another
    // type with the same id stays distinct.
    [[nodiscard]] std::vector<std::string> ownedItems() const {
        std::vector<std::string> items;
        for (const auto& row : database->entitlements()) {
            items.push_back(row.itemType + ":" + row.itemId);
        }
        return items;
    }

    // Counts granting runs, not achievements: two unlocks in one run raise it by one.
    int pushes = 0;
    int screensShown = 0;
};

TEST_F(Achievements, NothingIsGrantedBelowTheGateAndEverythingReachedAtIt) {
    auto model = makeModel();
    // 55 WPM already passes the 40 that "speedy" asks for, so it is the gate on completed sessions
    // that holds the grant back at nine.
    setStats(9, {{"en", 55}});
    model->grantNewlyEarned();
    EXPECT_TRUE(ownedItems().empty());
    EXPECT_TRUE(toasts.visible().empty());
    EXPECT_EQ(pushes, 0);
    EXPECT_EQ(model->gate().completedSessions, 9);

    setStats(10, {{"en", 55}});
    model->grantNewlyEarned();
    // The database lists speedy before ten, while the toast below keeps the catalogue's order.
    EXPECT_EQ(ownedItems(), (std::vector<std::string>{"avatar:speedy", "avatar:ten"}));
    const auto rows = database->entitlements();
    // Achievements granted in one run share one unlock time.
    EXPECT_EQ(rows[0].unlockedAt, rows[1].unlockedAt);
    // The source is the rule's type and target, so it says 40 and not the 55 WPM reached.
    EXPECT_EQ(rows[0].source + " " + rows[1].source, "best_wpm:40 total_races:10");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"UserAvatarUnlocked", "UserAvatarUnlocked"}));
    ASSERT_EQ(toasts.visible().size(), 1U);
    EXPECT_EQ(toasts.visible()[0].title, "Achievement unlocked");
    EXPECT_EQ(toasts.visible()[0].message, "Unlocked: Name ten and Name speedy");
    EXPECT_EQ(toasts.visible()[0].content->avatars, (std::vector<std::string>{"ten", "speedy"}));
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(model->ownedIDs(), (std::set<std::string>{"ten", "speedy"}));

    // Nothing new: only a reload.
    model->grantNewlyEarned();
    EXPECT_EQ(database->entitlements().size(), 2U);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(eventNames().size(), 2U);
}

// Owned means an avatar row, on the page and in the grant alike.
TEST_F(Achievements, ARewardOfAnotherTypeDoesNotHoldTheAvatarBack) {
    // The same id as the achievement, but stored under another item type. No speeds are set below,
    // so "ten" is the one achievement earned.
    database->unlockEntitlements({{"ten", "elsewhere"}}, "badge");
    auto model = makeModel();
    setStats(10);
    model->grantNewlyEarned();
    const auto items = ownedItems();
    EXPECT_EQ(std::set<std::string>(items.begin(), items.end()),
              (std::set<std::string>{"badge:ten", "avatar:ten"}));
    EXPECT_EQ(pushes, 1);
}

TEST_F(Achievements, AnUnlockWhileItsToastShowsMergesIntoIt) {
    auto model = makeModel();
    setStats(10);
    model->grantNewlyEarned();
    ASSERT_EQ(toasts.visible().size(), 1U);
    EXPECT_EQ(toasts.visible()[0].title, "Avatar unlocked");
    EXPECT_EQ(toasts.visible()[0].message, "Unlocked: Name ten");

    // "ten" is already in the toast and must not appear twice. The new one goes after it, and the
    // title for a single avatar gives way to the general one.
    model->showUnlockToast({achievement("speedy", "best_wpm", 40), achievement("ten", "total_races", 10)});
    ASSERT_EQ(toasts.visible().size(), 1U);
    EXPECT_EQ(toasts.visible()[0].title, "Achievement unlocked");
    EXPECT_EQ(toasts.visible()[0].content->avatars, (std::vector<std::string>{"ten", "speedy"}));

    // Moves the filter away from "all" so that the reset by the toast's action can be seen.
    model->setFilter(AchievementsModel::Filter::earned);
    toasts.performAction(toasts.visible()[0].id);
    EXPECT_EQ(model->filter(), AchievementsModel::Filter::all);
    EXPECT_EQ(screensShown, 1);
    EXPECT_TRUE(toasts.visible().empty());
}

TEST_F(Achievements, AReloadWinsOverAnEarlierRefreshStillReading) {
    auto model = makeModel();
    setStats(3);
    // This read is held in the background with 3 sessions, while the reload below reads 12 at
    // once. When the held work is released, its older answer must be dropped, or the gate would
    // fall back to 3.
    model->refresh();
    setStats(12);
    model->reload();
    EXPECT_EQ(model->gate().completedSessions, 12);
    work->release();
    EXPECT_EQ(model->gate().completedSessions, 12);

    // A refresh started after the reload must also run through without being reported as a failed
    // load.
    model->refresh();
    work->release();
    EXPECT_EQ(model->gate().completedSessions, 12);
    EXPECT_FALSE(model->failedToLoad());
}

TEST_F(Achievements, FiltersKeepTheOrderOfTheProgress) {
    auto model = makeModel();
    // Ten races earn "ten"; "speedy" stands at 20 of 40 WPM and "far" at 10 of 500 races, so both
    // stay in progress.
    setStats(10, {{"de", 20}});
    model->grantNewlyEarned();
    // Asks the model again on each call, so the one lambda serves all three filters.
    const auto ids = [&] {
        std::vector<std::string> shown;
        for (const auto& entry : model->visible()) {
            shown.push_back(entry.achievement.id);
        }
        return shown;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"ten", "speedy", "far"}));
    model->setFilter(AchievementsModel::Filter::inProgress);
    EXPECT_EQ(ids(), (std::vector<std::string>{"speedy", "far"}));
    model->setFilter(AchievementsModel::Filter::earned);
    EXPECT_EQ(ids(), (std::vector<std::string>{"ten"}));
    EXPECT_EQ(model->earnedCount(), 1);
}

} // namespace
} // namespace keystrel::testing
