#pragma once

#include "AvatarCatalog.h"
#include "data/db/Date.h"
#include "data/rewards/UserEntitlement.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

enum class AchievementCategory { consistency, milestones, mastery };

// "Consistency", "Milestones", "Mastery"; reading one matches exactly.
[[nodiscard]] std::string_view rawValue(AchievementCategory category);
[[nodiscard]] std::optional<AchievementCategory> achievementCategoryFromRawValue(std::string_view raw);

// The statistics a rule type can name; `unknown` for a type this build has no meaning for.
enum class RuleKind {
    totalRaces,
    rankedRaces,
    bestWpm,
    recentWpm,
    streak,
    wordsTyped,
    charactersTyped,
    manual,
    unknown
};

struct UnlockRule {
    std::string type;
    int64_t target = 0;
    // A practice-language code.
    std::optional<std::string> scope;

    [[nodiscard]] RuleKind kind() const;
    // The source of a reward row granted for this rule: "total_races:100".
    [[nodiscard]] std::string source() const;

    friend bool operator==(const UnlockRule&, const UnlockRule&) = default;
};

// An earned avatar with its rule; it shares its id with the avatar it unlocks.
struct Achievement {
    std::string id;
    std::string name;
    AchievementCategory category = AchievementCategory::consistency;
    int64_t sort = 0;
    UnlockRule rule;

    friend bool operator==(const Achievement&, const Achievement&) = default;
};

struct AchievementProgress {
    Achievement achievement;
    bool isOwned = false;
    // The statistic as it is now, never below 0 and never capped at the target.
    int64_t current = 0;
    // The earliest reward row for the avatar.
    std::optional<Date> unlockedAt;

    // `current` over the target, within 0...1; 0 for a target below 1.
    [[nodiscard]] double fraction() const;
    // The order of the achievements page: owned first by sort, then the closest to done, then by sort.
    [[nodiscard]] static bool isOrderedBefore(const AchievementProgress& a, const AchievementProgress& b);

    friend bool operator==(const AchievementProgress&, const AchievementProgress&) = default;
};

// Nothing is granted before the user has completed `size` races.
struct AchievementGate {
    static constexpr int64_t size = 10;
    int64_t completedSessions = 0;

    [[nodiscard]] bool isOpen() const noexcept { return completedSessions >= size; }

    friend bool operator==(const AchievementGate&, const AchievementGate&) = default;
};

// The achievements of the "avatars" document, in file order: its "earned" entries with an unlock rule and
// one of the three categories whose avatar `avatars` can draw. Empty when the document does not read.
[[nodiscard]] std::vector<Achievement> readAchievements(std::string_view avatarsJson,
                                                        const AvatarCatalog& avatars);

// A speed as whole words per minute, a half going to the even neighbour; 0 for a value that is not finite.
[[nodiscard]] int64_t wholeSpeed(double wordsPerMinute);

// The value of the rule's statistic, none for "manual" and unknown types.
[[nodiscard]] std::optional<int64_t> ruleStatistic(const UnlockRule& rule, const UnlockStats& stats);

// The achievements earned now and not in `owned`, in catalogue order; none while the gate is closed.
[[nodiscard]] std::vector<Achievement> newlyEarned(const std::vector<Achievement>& catalog,
                                                   const UnlockStats& stats,
                                                   const std::set<std::string>& owned);

// Every achievement's progress in the order of the achievements page. Only "avatar" rows own one.
[[nodiscard]] std::vector<AchievementProgress> achievementProgress(const std::vector<Achievement>& catalog,
                                                                   const UnlockStats& stats,
                                                                   const std::vector<UserEntitlement>& rows);

// The item ids of the "avatar" reward rows.
[[nodiscard]] std::set<std::string> ownedAvatarIDs(const std::vector<UserEntitlement>& rows);

} // namespace keystrel
