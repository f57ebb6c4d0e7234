/*
 * Checks that drillWord strips spaces and punctuation, including non-Latin marks, from both ends
 * of a word, keeps what stands inside, as in "don't", and gives an empty string when nothing is
 * left.
 */
#include "app/results/model/DrillWord.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace keystrel {
namespace {

TEST(DrillWordTest, DrillWordsLoseSpacesAndPunctuationAtBothEnds) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"word,", "word"}, {"  «mot»\n", "mot"},        {"don't", "don't"}, {"...", ""}, {"¿Qué?", "Qué"},
        {"", ""},          {"\u060Cكلمة\u061F", "كلمة"}};
    for (const auto& [given, drilled] : cases) {
        EXPECT_EQ(drillWord(given), drilled) << given;
    }
}

} // namespace
} // namespace keystrel
