/*
 * Checks the avatar search from text to ranked result. Query, names and tags are broken into
 * folded words, the words are scored against an avatar, and the filter sorts by that score and
 * drops avatars that score 0.
 */
#include "app/profile/model/AvatarSearch.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

using Words = std::vector<std::string>;

TEST(AvatarSearch, TokensFoldCaseAccentsAndLetterVariants) {
    struct Case {
        std::string text;
        Words tokens;
    };
    // Arabic variants fold to one letter: teh marbuta to heh, alef wasla to alef, alef maksura to
    // yeh, and the stretching tatweel is dropped. Arabic digits stay as they are, and text with no
    // letters or digits gives no words.
    for (const auto& [text, tokens] : std::vector<Case>{
             {"Night-Owl, 2nd!", {"night", "owl", "2nd"}},
             {"Émile  ZOLA", {"emile", "zola"}},
             {"Istanbul \u0131", {"istanbul", "i"}},
             {"\u0645\u062F\u0631\u0633\u0629", {"\u0645\u062F\u0631\u0633\u0647"}},
             {"\u0671\u0644\u0640\u0642\u0645\u0631 \u0645\u0648\u0633\u0649",
              {"\u0627\u0644\u0642\u0645\u0631", "\u0645\u0648\u0633\u064A"}},
             {"\u0662\u0660 \u2167", {"\u0662\u0660", "\u2177"}},
             {" ... ", {}},
         }) {
        EXPECT_EQ(AvatarSearch::tokens(text), tokens) << text;
    }
}

TEST(AvatarSearch, ScoreNeedsEveryWord) {
    const Words name{"red", "fox"};
    const Words tags{"animal", "forest"};
    struct Case {
        Words query;
        int64_t score;
    };
    // A whole word scores 3, the start of a name word 2, the start of a tag word 1, and the best
    // match counts: "fo" begins both "fox" and "forest" and gets 2. Words add up, so "red" and
    // "ani" give 3 + 1 = 4, but one word without a match makes the total 0.
    for (const auto& [query, score] : std::vector<Case>{{{"fox"}, 3},
                                                        {{"animal"}, 3},
                                                        {{"fo"}, 2},
                                                        {{"for"}, 1},
                                                        {{"red", "ani"}, 4},
                                                        {{"red", "cat"}, 0},
                                                        {{}, 0}}) {
        EXPECT_EQ(AvatarSearch::score(query, name, tags), score);
    }
    // Repeated tag words are kept once, but a word also found in the name stays among the tags.
    const auto [nameTokens, tagTokens] = AvatarSearch::haystack("Red Fox", {"Forest fox", "fox"});
    EXPECT_EQ(nameTokens, (Words{"red", "fox"}));
    EXPECT_EQ(tagTokens, (Words{"forest", "fox"}));
}

TEST(AvatarSearch, FilterRanksWholeWordsThenNameStartsThenTagStarts) {
    const std::vector<AvatarOption> options{
        {"tag-start", "Moon", AvatarTier::free, "", 0, {"rocketry"}},
        {"name-start", "Rocketeer", AvatarTier::free, "", 0, {}},
        {"whole-tag", "Comet", AvatarTier::earned, "", 0, {"rocket"}},
        {"other", "Sun", AvatarTier::free, "", 0, {}},
        {"whole-name", "Rocket", AvatarTier::free, "", 0, {}},
    };
    std::vector<std::string> ids;
    // Both whole words score 3 and keep their input order, followed by 2 and 1; "other" scores 0
    // and drops out.
    for (const auto& option : AvatarSearch::filter(options, "ROCKET")) {
        ids.push_back(option.id);
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"whole-tag", "whole-name", "name-start", "tag-start"}));
    // A query without words scores 0 everywhere, yet here it means no filtering, so the full list
    // comes back in its own order.
    EXPECT_EQ(AvatarSearch::filter(options, " ?! "), options);
    EXPECT_TRUE(AvatarSearch::filter(options, "rocket zebra").empty());
}

} // namespace
} // namespace keystrel
