/*
 * Turns the avatars document into a catalogue of achievements and measures a user's statistics
 * against it. The list from readAchievements feeds newlyEarned, which picks what the user has now
 * reached, and achievementProgress, which joins it with the reward rows for display. Both take a
 * rule's value from ruleStatistic and so agree on it, but only newlyEarned applies the gate. The
 * functions keep no state between calls; ownedAvatarIDs turns reward rows into the set that
 * newlyEarned expects.
 */
#include "AchievementCatalog.h"

#include "api/client/ServiceCoding.h"
#include "api/formats/ServiceJson.h"
#include "core/CheckedCast.h"
#include "core/DecodingError.h"
#include "core/JsonFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace keystrel {

namespace {

// Serves both directions, so a name written by rawValue reads back as the same category.
constexpr std::array<std::pair<AchievementCategory, std::string_view>, 3> categoryNames{{
    {AchievementCategory::consistency, "Consistency"},
    {AchievementCategory::milestones, "Milestones"},
    {AchievementCategory::mastery, "Mastery"},
}};

// Names are compared exactly, and a type that is not in this table becomes RuleKind::unknown.
constexpr std::array<std::pair<std::string_view, RuleKind>, 8> ruleTypes{{
    {"total_races", RuleKind::totalRaces},
    {"ranked_races", RuleKind::rankedRaces},
    {"best_wpm", RuleKind::bestWpm},
    {"recent_wpm", RuleKind::recentWpm},
    {"streak", RuleKind::streak},
    {"words_typed", RuleKind::wordsTyped},
    {"characters_typed", RuleKind::charactersTyped},
    {"manual", RuleKind::manual},
}};

// The achievement catalogue's own reading of one element: it needs `id`, and a present `unlock` needs its
// type and target; `kind`, `asset` and `tags` are not its business.
struct Descriptor {
    std::string id;
    std::optional<std::string> tier;
    std::optional<std::string> nameKey;
    std::optional<std::string> category;
    std::optional<int64_t> sort;
    std::optional<UnlockRule> unlock;
};

// A missing or mistyped required member throws, which makes readAchievements drop the whole
// document and not just this element.
Descriptor descriptor(const nlohmann::json& element) {
    const auto& object = requireObject(element, "avatar");
    Descriptor entry;
    entry.id = stringMember(object, "id");
    entry.tier = optionalStringMember(object, "tier");
    entry.nameKey = optionalStringMember(object, "nameKey");
    entry.category = optionalStringMember(object, "category");
    entry.sort = optionalIntegerMember(object, "sort");
    if (const auto* unlock = presentMember(object, "unlock")) {
        const auto& rule = requireObject(*unlock, "unlock");
        entry.unlock = UnlockRule{stringMember(rule, "type"), integerMember(rule, "target"),
                                  optionalStringMember(rule, "scope")};
    }
    return entry;
}

// A scoped rule uses the speed recorded for its language. A rule without a scope, or with one that
// has no entry in speedByLanguage, uses the top speed.
int64_t speedOf(const UnlockRule& rule, const UnlockStats& stats) {
    if (rule.scope) {
        if (const auto found = stats.speedByLanguage.find(*rule.scope);
            found != stats.speedByLanguage.end()) {
            return wholeSpeed(found->second);
        }
    }
    return wholeSpeed(stats.topSpeed());
}

} // namespace

std::string_view rawValue(AchievementCategory category) {
    for (const auto& [value, name] : categoryNames) {
        if (value == category) {
            return name;
        }
    }
    // Reached only for a value outside the enum, since the table covers all three categories.
    return "Consistency";
}

std::optional<AchievementCategory> achievementCategoryFromRawValue(std::string_view raw) {
    for (const auto& [value, name] : categoryNames) {
        if (name == raw) {
            return value;
        }
    }
    return std::nullopt;
}

RuleKind UnlockRule::kind() const {
    for (const auto& [name, kind] : ruleTypes) {
        if (name == type) {
            return kind;
        }
    }
    return RuleKind::unknown;
}

std::string UnlockRule::source() const {
    return type + ":" + std::to_string(target);
}

double AchievementProgress::fraction() const {
    // Keeps a target of 0 out of the division and a negative one from turning the sign around.
    if (achievement.rule.target < 1) {
        return 0;
    }
    const double quotient = static_cast<double>(current) / static_cast<double>(achievement.rule.target);
    // 150 of 100 gives 1.5 and is cut to 1; a negative statistic gives 0.
    return quotient > 0 ? std::min(quotient, 1.0) : 0;
}

// Among those not owned, 80 of 100 comes before 30 of 50, because 0.8 is more than 0.6. Equal
// items compare false both ways, as sorting requires, and the fractions are always finite, so no
// NaN can upset the order.
bool AchievementProgress::isOrderedBefore(const AchievementProgress& a, const AchievementProgress& b) {
    if (a.isOwned != b.isOwned) {
        return a.isOwned;
    }
    if (a.isOwned) {
        return a.achievement.sort < b.achievement.sort;
    }
    const double first = a.fraction();
    const double second = b.fraction();
    if (first != second) {
        return first > second;
    }
    return a.achievement.sort < b.achievement.sort;
}

std::vector<Achievement> readAchievements(std::string_view avatarsJson, const AvatarCatalog& avatars) {
    // Reads every element before filtering any, so a malformed entry of another tier also leaves
    // the catalogue empty.
    std::vector<Descriptor> descriptors;
    try {
        const auto document = parseDocument(avatarsJson, "avatars");
        for (const auto& element : requireArray(document, "avatars")) {
            descriptors.push_back(descriptor(element));
        }
    } catch (const DecodingError&) {
        return {};
    }
    std::vector<Achievement> catalog;
    for (const auto& entry : descriptors) {
        const auto category =
            entry.category ? achievementCategoryFromRawValue(*entry.category) : std::nullopt;
        // An absent tier also differs from "earned", so such an entry is skipped, as is one with a
        // category outside the three known names.
        if (entry.tier != "earned" || !entry.unlock || !category || !avatars.hasPictures(entry.id)) {
            continue;
        }
        catalog.push_back({entry.id, avatars.displayName(entry.nameKey, entry.id), *category,
                           entry.sort.value_or(0), *entry.unlock});
    }
    return catalog;
}

int64_t wholeSpeed(double wordsPerMinute) {
    // NaN and the infinities have no whole number to round to; as 0 they cannot meet a positive
    // target.
    if (!std::isfinite(wordsPerMinute)) {
        return 0;
    }
    // nearbyint rounds in the current mode: to nearest, ties to even, which nothing here changes.
    return saturatingInt64(std::nearbyint(wordsPerMinute));
}

// No value is not the same as 0: newlyEarned never grants a rule without a statistic, even for a
// target of 0. Best and recent speed both read the same number through speedOf.
std::optional<int64_t> ruleStatistic(const UnlockRule& rule, const UnlockStats& stats) {
    switch (rule.kind()) {
    case RuleKind::totalRaces:
        return stats.totalRaces;
    case RuleKind::rankedRaces:
        return stats.rankedRaces;
    case RuleKind::streak:
        return stats.streak;
    case RuleKind::wordsTyped:
        return stats.wordsTyped;
    case RuleKind::charactersTyped:
        return stats.charactersTyped;
    case RuleKind::bestWpm:
    case RuleKind::recentWpm:
        return speedOf(rule, stats);
    case RuleKind::manual:
    case RuleKind::unknown:
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<Achievement> newlyEarned(const std::vector<Achievement>& catalog, const UnlockStats& stats,
                                     const std::set<std::string>& owned) {
    // With 9 completed races the result is empty whatever else has been reached; from the 10th on,
    // every rule is checked.
    if (!AchievementGate{stats.totalRaces}.isOpen()) {
        return {};
    }
    std::vector<Achievement> earned;
    for (const auto& achievement : catalog) {
        if (owned.contains(achievement.id)) {
            continue;
        }
        const auto value = ruleStatistic(achievement.rule, stats);
        // Reaching the target exactly is enough: 100 races earn a target of 100. Speeds were
        // rounded before this test, so 59.6 words per minute meets a target of 60.
        if (value && *value >= achievement.rule.target) {
            earned.push_back(achievement);
        }
    }
    return earned;
}

std::vector<AchievementProgress> achievementProgress(const std::vector<Achievement>& catalog,
                                                     const UnlockStats& stats,
                                                     const std::vector<UserEntitlement>& rows) {
    // Maps each avatar to its earliest unlock, whatever order the rows come in.
    std::map<std::string, Date> unlocked;
    for (const auto& row : rows) {
        if (row.itemType != UserEntitlement::avatarItemType) {
            continue;
        }
        // try_emplace leaves an existing entry alone and returns it, so a repeated row only
        // replaces the date when its own is earlier.
        const auto [found, inserted] = unlocked.try_emplace(row.itemId, row.unlockedAt);
        if (!inserted && row.unlockedAt < found->second) {
            found->second = row.unlockedAt;
        }
    }
    std::vector<AchievementProgress> progress;
    progress.reserve(catalog.size());
    for (const auto& achievement : catalog) {
        const auto found = unlocked.find(achievement.id);
        const auto unlockedAt = found == unlocked.end() ? std::nullopt : std::optional(found->second);
        // A rule without a statistic shows 0, and a negative statistic is raised to 0. The gate
        // plays no part, so progress also shows before the 10th race.
        progress.push_back({achievement, unlockedAt.has_value(),
                            std::max<int64_t>(ruleStatistic(achievement.rule, stats).value_or(0), 0),
                            unlockedAt});
    }
    // Stable, so achievements that tie on every criterion stay in catalogue order and the page
    // does not shuffle between calls.
    std::stable_sort(progress.begin(), progress.end(), AchievementProgress::isOrderedBefore);
    return progress;
}

// Several rows for the same avatar collapse into one id.
std::set<std::string> ownedAvatarIDs(const std::vector<UserEntitlement>& rows) {
    std::set<std::string> owned;
    for (const auto& row : rows) {
        if (row.itemType == UserEntitlement::avatarItemType) {
            owned.insert(row.itemId);
        }
    }
    return owned;
}

} // namespace keystrel
