/*
 * Checks how achievements are read from the avatar JSON and judged against a user's statistics.
 * The reading tests build small JSON lists and pass them through both the avatar catalogue and the
 * achievement reader, since an achievement needs a drawable avatar. The others skip JSON, build
 * rules directly and check what is newly earned, how progress is computed and ordered, and how
 * speeds are rounded.
 */
#include "app/profile/model/AchievementCatalog.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using namespace std::chrono;

AvatarCatalog pictures(const std::string& json) {
    // Every picture ships except those of "undrawn".
    return AvatarCatalog(json, "{}", [](const std::string& name) { return !name.starts_with("undrawn"); });
}

// The same JSON is read twice, first as avatars to learn what can be drawn and then as
// achievements, so an entry has to survive both readings.
std::vector<Achievement> achievementsOf(const std::string& json) {
    return readAchievements(json, pictures(json));
}

// The id doubles as the asset name. The members are raw JSON pasted after a comma, so they must
// hold at least one member and no comma at either end.
std::string entry(const std::string& id, const std::string& members) {
    return R"({"id": ")" + id + R"(", "kind": "static", "asset": ")" + id + R"(", )" + members + "}";
}

// A JSON list of the entries, built by appending (GCC 12 warns falsely about "[" + a).
std::string listOf(const std::vector<std::string>& entries) {
    std::string list = "[";
    for (const auto& item : entries) {
        // The list starts as "[", one character long, so the first entry gets no comma and the
        // later ones do. No entries give "[]".
        if (list.size() > 1) {
            list += ',';
        }
        list += item;
    }
    list += ']';
    return list;
}

TEST(AchievementCatalog, KeepsEarnedEntriesWithARuleAndAnExactCategory) {
    // A valid rule shared by the entries, so that those carrying it are refused for another
    // reason.
    const std::string rule = R"("unlock": {"type": "total_races", "target": 10})";
    // Only "kept" meets all conditions. The others fail in one point each: a category in lower
    // case, no rule, no category, the free tier, and a missing picture.
    const auto achievements = achievementsOf(
        listOf({entry("kept", R"("tier": "earned", "category": "Consistency", "sort": 3, )" + rule),
                entry("lower", R"("tier": "earned", "category": "consistency", )" + rule),
                entry("no-rule", R"("tier": "earned", "category": "Mastery")"),
                entry("no-category", R"("tier": "earned", )" + rule),
                entry("free", R"("tier": "free", "category": "Mastery", )" + rule),
                entry("undrawn", R"("tier": "earned", "category": "Mastery", )" + rule)}));
    ASSERT_EQ(achievements.size(), 1U);
    EXPECT_EQ(achievements[0],
              (Achievement{
                  "kept", "kept", AchievementCategory::consistency, 3, {"total_races", 10, std::nullopt}}));
}

TEST(AchievementCatalog, OneUnreadableEntryEmptiesTheCatalogue) {
    const std::string good =
        entry("a", R"("tier": "earned", "category": "Mastery", "unlock": {"type": "streak", "target": 7})");
    EXPECT_EQ(achievementsOf("[" + good + "]").size(), 1U);
    // In turn a fractional sort, a rule without a target, a rule without a type, and an entry
    // without an id. The "b" entries have no tier and could not become achievements anyway; what
    // counts is that the good entry "a" is lost with them.
    for (const std::string& other :
         {entry("b", R"("sort": 1.5)"), entry("b", R"("unlock": {"type": "streak"})"),
          entry("b", R"("unlock": {"target": 3})"), std::string(R"({"kind": "static"})")}) {
        EXPECT_TRUE(achievementsOf("[" + good + "," + other + "]").empty()) << other;
    }
    // The achievements do not need `kind`; the avatars do, so nothing is drawable and nothing remains.
    EXPECT_TRUE(achievementsOf(R"([{"id": "a", "tier": "earned", "category": "Mastery",
                                    "unlock": {"type": "streak", "target": 7}}])")
                    .empty());
}

// Fills in what these tests do not vary: the category is fixed, and the sort is 0 unless the order
// matters.
Achievement achievement(const std::string& id, UnlockRule rule, int64_t sort = 0) {
    return {id, id, AchievementCategory::milestones, sort, std::move(rule)};
}

TEST(AchievementCatalog, NothingIsEarnedBeforeTheGate) {
    const std::vector<Achievement> catalog{
        achievement("ten", {"total_races", 10, {}}), achievement("zero", {"streak", 0, {}}),
        achievement("manual", {"manual", 0, {}}), achievement("mystery", {"future_rule", 0, {}}),
        achievement("far", {"words_typed", 1000, {}})};
    UnlockStats stats;
    stats.totalRaces = 9;
    stats.wordsTyped = 5000;
    // With 9 races "zero" already meets its target of 0 and "far" has 5000 of 1000 words, yet both
    // are withheld until the tenth race.
    EXPECT_TRUE(newlyEarned(catalog, stats, {}).empty());
    stats.totalRaces = 10;
    std::vector<std::string> ids;
    // "far" is named in the last argument and so is not reported again. "manual" and "mystery"
    // stay out even with a target of 0, because neither has a statistic to compare. The rest keep
    // the catalogue order.
    for (const auto& earned : newlyEarned(catalog, stats, {"far"})) {
        ids.push_back(earned.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"ten", "zero"}));
}

TEST(AchievementCatalog, SpeedRulesReadTheScopeElseTheTopSpeedRoundedHalfToEven) {
    UnlockStats stats;
    EXPECT_EQ(ruleStatistic({"best_wpm", 60, "fr"}, stats), 0);
    // Chosen around the halves: 59.5 and 60.5 both round to the even 60, while 59.49 goes down to
    // 59.
    stats.speedByLanguage = {{"en", 59.5}, {"de", 60.5}, {"es", 59.49}};
    struct Case {
        UnlockRule rule;
        int64_t value;
    };
    // A scope that is absent, empty or without a recorded speed, such as "fr", takes the top speed
    // of 60.5, which gives 60. The rule's target has no influence on the value.
    for (const auto& [rule, value] : std::vector<Case>{{{"best_wpm", 60, "en"}, 60},
                                                       {{"recent_wpm", 61, "de"}, 60},
                                                       {{"best_wpm", 60, "es"}, 59},
                                                       {{"best_wpm", 60, "fr"}, 60},
                                                       {{"recent_wpm", 60, ""}, 60},
                                                       {{"best_wpm", 60, std::nullopt}, 60}}) {
        EXPECT_EQ(ruleStatistic(rule, stats), value) << rule.scope.value_or("(none)");
    }
    // Neither value has a whole number, and converting them to an integer directly is undefined in
    // C++, so they count as 0.
    EXPECT_EQ(wholeSpeed(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wholeSpeed(std::numeric_limits<double>::infinity()), 0);
    // No value at all, not 0: a 0 would meet the target of 0 and earn the achievement.
    EXPECT_EQ(ruleStatistic({"manual", 0, {}}, stats), std::nullopt);
}

TEST(AchievementCatalog, ProgressOwnsByAvatarRowsAndTakesTheEarliestDate) {
    const Uuid user = Uuid::random();
    const auto row = [&](std::string type, std::string item, int day) {
        return UserEntitlement(Uuid::random(), user, std::move(type), std::move(item), "x",
                               Date(sys_days(2025y / May / day)), true, std::nullopt);
    };
    const std::vector<Achievement> catalog{achievement("a", {"total_races", 100, {}}),
                                           achievement("b", {"total_races", 100, {}})};
    UnlockStats stats;
    stats.totalRaces = 250;
    // "a" has two avatar rows, and day 1 wins although it comes after day 3. "b" has only a badge
    // row, which gives no ownership even with 250 of 100 races.
    const auto progress = achievementProgress(
        catalog, stats, {row("avatar", "a", 3), row("avatar", "a", 1), row("badge", "b", 2)});
    ASSERT_EQ(progress.size(), 2U);
    EXPECT_EQ(progress[0].achievement.id, "a");
    EXPECT_TRUE(progress[0].isOwned);
    EXPECT_EQ(progress[0].unlockedAt, Date(sys_days(2025y / May / 1)));
    EXPECT_FALSE(progress[1].isOwned);
    EXPECT_EQ(progress[1].current, 250) << "not capped at the target";
    EXPECT_EQ(progress[1].fraction(), 1.0);
}

TEST(AchievementCatalog, OrderOwnedBySortThenClosestThenSort) {
    const Uuid user = Uuid::random();
    const auto owned = [&](const std::string& id) {
        return UserEntitlement(Uuid::random(), user, "avatar", id, "x", Date{}, true, std::nullopt);
    };
    UnlockStats stats;
    stats.totalRaces = 18;
    stats.streak = 4;
    // Owned entries come first by sort, 3 before 9. Then the larger fraction wins whatever the
    // sort: 18 of 20 is 0.9 and 4 of 20 is 0.2. The three at 0 go by sort, 2, 2 and 5, and the tie
    // comes out in catalogue order.
    const std::vector<Achievement> catalog{achievement("zero-late", {"words_typed", 10, {}}, 5),
                                           achievement("twenty", {"streak", 20, {}}, 1),
                                           achievement("owned-late", {"manual", 1, {}}, 9),
                                           achievement("ninety", {"total_races", 20, {}}, 8),
                                           achievement("zero-early", {"ranked_races", 10, {}}, 2),
                                           achievement("zero-tie", {"words_typed", 0, {}}, 2),
                                           achievement("owned-early", {"manual", 1, {}}, 3)};
    std::vector<std::string> ids;
    for (const auto& entry :
         achievementProgress(catalog, stats, {owned("owned-late"), owned("owned-early")})) {
        ids.push_back(entry.achievement.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"owned-early", "owned-late", "ninety", "twenty", "zero-early",
                                             "zero-tie", "zero-late"}));
}

// The fraction stays between 0 and 1: 25 of 10 is capped at 1, and a target of zero or below gives
// 0 instead of a division by zero or a negative share.
TEST(AchievementCatalog, Fraction) {
    const auto fraction = [](int64_t current, int64_t target) {
        return AchievementProgress{achievement("a", {"streak", target, {}}), false, current, std::nullopt}
            .fraction();
    };
    EXPECT_DOUBLE_EQ(fraction(3, 10), 0.3);
    EXPECT_DOUBLE_EQ(fraction(25, 10), 1.0);
    EXPECT_DOUBLE_EQ(fraction(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(fraction(5, -2), 0.0);
}

// The source is the type and the target joined by a colon. The scope is left out, so rules that
// differ only in language share one source.
TEST(AchievementCatalog, SourceOfARewardRow) {
    EXPECT_EQ((UnlockRule{"total_races", 100, {}}).source(), "total_races:100");
    EXPECT_EQ((UnlockRule{"characters_typed", 100000, "de"}).source(), "characters_typed:100000");
}

} // namespace
} // namespace keystrel
