#include "app/texts/model/DraftValidation.h"
#include "core/Utf16.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

#include <gtest/gtest.h>
#include <string>

namespace keystrel {
namespace {

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int index = 0; index < times; ++index) {
        text += piece;
    }
    return text;
}

// Contents past the limit: the checks read only their start, yet count every word as the counts row does,
// and still say the one thing that matters, that the text is too long.
TEST(ContentChecks, APastTheLimitContentCountsEveryWordAndIsTooLong) {
    struct Case {
        const char* what;
        std::string content;
        int64_t words;
    };
    const Case cases[] = {
        {"prose of 10,000 units", repeated("word ", 2000), 2000},
        {"a word running over the cut", std::string(5000, 'a') + std::string(200, 'b') + " tail end", 3},
        {"a start of white space", std::string(6000, ' ') + "three words here", 3},
        {"marks after the cut, one on a space", repeated("word ", 1001) + "e\u0301 \u0301 x\u200D\u0301y",
         1003},
        {"line breaks and tabs", repeated("two\nwords\t", 600), 1200},
    };
    for (const auto& test : cases) {
        const auto checks = checkContent(test.content, "en", &TextPipeline::shared());
        EXPECT_EQ(checks.wordCount, test.words) << test.what;
        EXPECT_EQ(checks.wordCount, static_cast<int64_t>(splitAtWhiteSpace(toUnits(test.content)).size()))
            << test.what;
        ASSERT_FALSE(checks.issues.empty()) << test.what;
        EXPECT_EQ(checks.issues.front(), CustomTextIssue::contentTooLong) << test.what;
    }

    // The left-out characters are those of the start that is read.
    const auto checks = checkContent("ß " + repeated("word ", 3000) + "ñ", "en", &TextPipeline::shared());
    EXPECT_EQ(checks.removedCharacters, std::vector<std::string>{"ß"});
    // A content within the limit is read whole.
    EXPECT_EQ(
        checkContent("ß " + repeated("word ", 900) + "ñ", "en", &TextPipeline::shared()).removedCharacters,
        (std::vector<std::string>{"ß", "ñ"}));
    // Only white space, however long, is still no content.
    EXPECT_EQ(checkContent(std::string(7000, ' '), "en", nullptr).issues.front(),
              CustomTextIssue::contentRequired);
}

} // namespace
} // namespace keystrel
