/*
 * Checks how the avatar catalogue is read from JSON, which entries it lists, and what names and
 * pictures it gives them. The first tests use a small fixture and a function that stands in for
 * the check whether a picture ships. The last one reads the shipped files and looks for the
 * pictures on disk, then compares the avatars with the achievements read from the same JSON.
 */
#include "app/profile/model/AchievementCatalog.h"
#include "app/profile/model/AvatarCatalog.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace keystrel {
namespace {

// Every picture of these fixtures ships except the big picture of "half".
bool fixturePicture(const std::string& name) {
    // The function is given picture names, which are the asset plus "_sm" or "_bg", so "half"
    // still has its small picture and lacks only the big one.
    return name != "half_bg";
}

// Without a names file the display names are made from the name keys or ids.
AvatarCatalog catalogOf(const std::string& avatars, const std::string& names = "{}") {
    return AvatarCatalog(avatars, names, fixturePicture);
}

std::vector<std::string> idsOf(const AvatarCatalog& catalog) {
    std::vector<std::string> ids;
    for (const auto& option : catalog.options()) {
        ids.push_back(option.id);
    }
    return ids;
}

// Entries that are readable but not usable drop out one by one: "half" for its picture, "odd" for
// its kind, "bare" for its missing asset. The rest of the list stays, unlike with an unreadable
// entry.
const std::string fixture = R"([
  {"id": "fox", "kind": "static", "asset": "fox", "sort": 5, "tier": "Earned"},
  {"id": "speed-dynamic", "kind": "dynamic", "tags": ["tyre"]},
  {"id": "owl", "kind": "static", "asset": "owl", "sort": 5, "tier": "earned", "nameKey": "a_nightOwl"},
  {"id": "half", "kind": "static", "asset": "half"},
  {"id": "spinner", "kind": "dynamic", "sort": -1},
  {"id": "odd", "kind": "animated", "asset": "odd"},
  {"id": "bare", "kind": "static"}
])";

TEST(AvatarCatalog, ListsDrawableAndDynamicEntriesBySortThenFileOrder) {
    const auto catalog = catalogOf(fixture);
    // A missing sort counts as 0, which puts "speed-dynamic" between -1 and 5. "fox" and "owl"
    // share 5 and keep their file order.
    EXPECT_EQ(idsOf(catalog), (std::vector<std::string>{"spinner", "speed-dynamic", "fox", "owl"}));
    // Tiers match by exact case, so "Earned" is not recognised and the avatar counts as free.
    EXPECT_EQ(catalog.option("fox")->tier, AvatarTier::free);
    EXPECT_EQ(catalog.option("owl")->tier, AvatarTier::earned);
    EXPECT_EQ(catalog.option("owl")->name, "night Owl");
    EXPECT_EQ(catalog.option(std::nullopt)->id, "speed-dynamic");
    // An entry that was left out gives a null pointer, so callers must check the result before
    // using it.
    EXPECT_EQ(catalog.option("half"), nullptr);
}

TEST(AvatarCatalog, KnowsOnlyWhatItCanDraw) {
    const auto catalog = catalogOf(fixture);
    // No choice means the default dynamic avatar, which is known whatever the file holds.
    EXPECT_TRUE(catalog.isKnown(std::nullopt));
    EXPECT_TRUE(catalog.isKnown("speed-dynamic"));
    EXPECT_TRUE(catalog.isKnown("owl"));
    // Missing its big picture; a dynamic entry other than the default; not in the file at all.
    EXPECT_FALSE(catalog.isKnown("half"));
    // Listed among the options above, yet not known: being listed is not enough for a dynamic
    // entry.
    EXPECT_FALSE(catalog.isKnown("spinner"));
    EXPECT_FALSE(catalog.isKnown("newer-build-avatar"));
}

TEST(AvatarCatalog, OneUnreadableEntryEmptiesTheWholeCatalogue) {
    // In turn an entry without a kind, a fractional sort, tags that are not a list, an object in
    // place of the list, and text that is not JSON. In the first case the sound "fox" is lost too.
    for (const char* broken : {
             R"([{"id": "fox", "kind": "static", "asset": "fox"}, {"id": "owl"}])",
             R"([{"id": "fox", "kind": "static", "asset": "fox", "sort": 1.5}])",
             R"([{"id": "fox", "kind": "static", "asset": "fox", "tags": "animal"}])",
             R"({"id": "fox"})",
             "not json",
         }) {
        const auto catalog = catalogOf(broken);
        EXPECT_TRUE(catalog.options().empty()) << broken;
        EXPECT_FALSE(catalog.isKnown("fox")) << broken;
        EXPECT_TRUE(catalog.isKnown(std::nullopt)) << broken;
    }
    // The avatars do not read the unlock rule, so a wrong one leaves them alone.
    const auto catalog =
        catalogOf(R"([{"id": "fox", "kind": "static", "asset": "fox", "unlock": {"target": 1}}])");
    EXPECT_EQ(idsOf(catalog), std::vector<std::string>{"fox"});
}

TEST(AvatarCatalog, DisplayNames) {
    const std::map<std::string, std::string> names{{"avatar_fox", "Swift Fox"}};
    struct Case {
        std::optional<std::string> key;
        std::string name;
    };
    // A listed key gives its name. Otherwise the part after the first underscore is split before
    // capitals and trimmed, so "a_bC_" becomes "b C". If nothing remains, as with "___", or there
    // is no key, the id is used. The accented letter takes two bytes in UTF-8 and must come
    // through whole.
    for (const auto& [key, name] : std::vector<Case>{{std::nullopt, "id"},
                                                     {"avatar_fox", "Swift Fox"},
                                                     {"a_bC_", "b C"},
                                                     {"___", "id"},
                                                     {"avatar_RedFox", "Red Fox"},
                                                     {"tyre", "tyre"},
                                                     {"x_émileZola", "émile Zola"}}) {
        EXPECT_EQ(avatarDisplayName(names, key, "id"), name) << key.value_or("(none)");
    }
    // One value that is not a string discards all the names, not just its own.
    EXPECT_TRUE(readAvatarNames(R"({"a": "A", "b": 2})").empty());
}

TEST(AvatarCatalog, ImageNames) {
    const auto catalog = catalogOf(fixture);
    // A static avatar has the same pictures at any speed; only the size changes the suffix.
    EXPECT_EQ(catalog.imageName("owl", ui::SpeedLevel::slow, false), "owl_sm");
    EXPECT_EQ(catalog.imageName("owl", ui::SpeedLevel::slow, true), "owl_bg");
    EXPECT_EQ(catalog.imageName(std::nullopt, ui::speedLevel(95), true), "tyre_very-fast_large");
    EXPECT_EQ(catalog.imageName("speed-dynamic", ui::speedLevel(19), false), "tyre_slow_small");
    // "half" cannot be drawn, so it falls back to the default tyre, just as no choice does, and
    // the speed then picks the picture.
    EXPECT_EQ(catalog.imageName("half", ui::speedLevel(100), false), "tyre_extremely-fast_small");
}

// A malformed shipped file would empty a catalogue without a word, so the shipped files are read here.
TEST(AvatarCatalog, ShippedFilesAreCompleteAndEveryEarnedAvatarIsAnAchievement) {
    const std::filesystem::path folder = std::filesystem::path(KEYSTREL_RESOURCES_DIR) / "avatars";
    // A file that cannot be opened gives an empty string, not an error, so the checks on the
    // parsed results have to reveal it.
    const auto read = [&](const std::string& name) {
        std::ifstream file(folder / name);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string avatarsJson = read("avatars.json");
    const auto descriptors = readAvatarDescriptors(avatarsJson);
    const auto names = readAvatarNames(read("avatar-names.json"));
    ASSERT_FALSE(descriptors.empty());
    const AvatarCatalog catalog(avatarsJson, read("avatar-names.json"), [&](const std::string& picture) {
        return std::filesystem::is_regular_file(folder / (picture + ".png"));
    });
    // The catalogue drops entries it cannot draw, while the descriptors keep them, so a difference
    // in number means that something was dropped.
    EXPECT_EQ(catalog.options().size(), descriptors.size()) << "an avatar lacks a picture";
    for (const auto& entry : descriptors) {
        EXPECT_TRUE(entry.nameKey && names.contains(*entry.nameKey)) << entry.id;
    }
    // The default avatar is the fallback for the others, so its picture must exist for each speed
    // level in both sizes.
    for (const auto level : ui::allSpeedLevels) {
        for (const bool large : {false, true}) {
            const auto picture = catalog.imageName(std::nullopt, level, large);
            EXPECT_TRUE(std::filesystem::is_regular_file(folder / (picture + ".png"))) << picture;
        }
    }

    const auto achievements = readAchievements(avatarsJson, catalog);
    std::set<std::string> achievementIDs;
    std::set<RuleKind> kinds;
    std::set<AchievementCategory> categories;
    for (const auto& achievement : achievements) {
        achievementIDs.insert(achievement.id);
        kinds.insert(achievement.rule.kind());
        categories.insert(achievement.category);
    }
    for (const auto& option : catalog.options()) {
        // Must hold both ways: an earned avatar with a missing rule or a misspelt category would
        // never be an achievement, and a free one must not be.
        EXPECT_EQ(option.tier == AvatarTier::earned, achievementIDs.contains(option.id)) << option.id;
    }
    EXPECT_EQ(kinds.size(), 8U) << "every rule type has an avatar";
    // Checked apart from the count, because an unknown kind could otherwise make up the eight.
    EXPECT_FALSE(kinds.contains(RuleKind::unknown));
    EXPECT_EQ(categories.size(), 3U);
}

} // namespace
} // namespace keystrel
