/*
 * Pins the rules for texts that users add, mostly as tables of inputs and the exact issues
 * expected, in order. The single checks come first, then prepare, which trims, validates, cleans
 * through a TextPipeline and yields either a PreparedCustomText or a PreparationFailure. The time
 * allowance, the sector boundaries and the issue messages follow. Most rows sit on either side of
 * a limit, so changing a limit means changing the rows next to it.
 */
#include "texts/CustomTextValidator.h"
#include "texts/SectorBoundaries.h"
#include "texts/TextPipeline.h"

#include <gtest/gtest.h>

using namespace keystrel;
using Issue = CustomTextIssue;
using Issues = std::vector<CustomTextIssue>;

namespace {

const std::string goodContent = "The quick brown fox jumps over the lazy dog.";

// A small rule set that keeps these tests independent of the shipped rules. T is the one capital
// goodContent uses, and the punctuation flag lets its full stop and straight quotes through.
TextPipeline englishPipeline() {
    return TextPipeline({LanguageConfiguration{.languageCode = "en",
                                               .minimumCharactersCount = 4,
                                               .ignoreWords = {"over"},
                                               .allowedChars = "abcdefghijklmnopqrstuvwxyzTA",
                                               .allowAsciiPunctuation = true}});
}

// The length is count times the word's length plus count - 1 spaces: words(1000) has 4000 + 999 =
// 4999 units.
std::string words(size_t count, const std::string& word = "word") {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + word;
    }
    return text;
}

// A word of distinct neighbouring letters, so that only its length matters.
std::string letters(size_t count) {
    std::string word;
    for (size_t i = 0; i < count; ++i) {
        word.push_back(static_cast<char>('a' + i % 26));
    }
    return word;
}

} // namespace

TEST(CustomTextValidator, JudgesTitles) {
    // Lengths are UTF-16 units: the emoji is 2 units and too short, although it takes 4 bytes in
    // UTF-8. Blank titles count as absent, yet " ab " passes with 4 units because its spaces are
    // counted.
    const std::vector<std::pair<std::string, Issues>> cases{
        {"", {Issue::titleRequired}},
        {" \n\t ", {Issue::titleRequired}},
        {"ab", {Issue::titleTooShort}},
        {"abc", {}},
        {std::string(100, 'a'), {}},
        {std::string(101, 'a'), {Issue::titleTooLong}},
        {"\U0001F600", {Issue::titleTooShort}},
        {" ab ", {}},
    };
    for (const auto& [title, issues] : cases) {
        EXPECT_EQ(CustomTextValidator::validateTitle(title), issues) << '"' << title << '"';
    }
}

TEST(CustomTextValidator, JudgesContents) {
    // The limits show in pairs: 10 units are enough and 9 are not; 4999 + 1 = 5000 fit and 5001 do
    // not; a run of 10 equal characters passes and 11 fail, spaces included; words of 2 to 20
    // units are fine, those of 1 or 21 are bad. Only spaces separate words: the five lines joined
    // by newlines are a single word of 23 units, hence the bad ratio, while the three lines make
    // 13 units and escape it.
    const std::vector<std::pair<std::string, Issues>> cases{
        {"",
         {Issue::contentRequired, Issue::contentTooShort, Issue::contentNoSpaces, Issue::contentTooFewWords}},
        {"abcdefghij", {Issue::contentNoSpaces, Issue::contentTooFewWords}},
        {"abcdefghi", {Issue::contentTooShort, Issue::contentNoSpaces, Issue::contentTooFewWords}},
        {"ab cd ef ", {Issue::contentTooShort, Issue::contentTooFewWords}},
        {words(1000) + "s", {}},
        {words(1000) + "ss", {Issue::contentTooLong}},
        {"aaaaaaaaaa bb cc dd ee", {}},
        {"aaaaaaaaaaa bb cc dd ee", {Issue::contentExcessiveRepetition}},
        {"ab           cd ef gh ij", {Issue::contentExcessiveRepetition}},
        {"one two three four five", {}},
        {"one two three four", {Issue::contentTooFewWords}},
        {"one\ntwo\nthree\nfour\nfive",
         {Issue::contentNoSpaces, Issue::contentBadWordRatio, Issue::contentTooFewWords}},
        {"one\ntwo\nthree", {Issue::contentNoSpaces, Issue::contentTooFewWords}},
        {words(5, letters(30)), {Issue::contentBadWordRatio}},
        {"a b c d e f g h", {Issue::contentBadWordRatio}},
        {"ab cd ef gh ij", {}},
        {words(5, letters(20)), {}},
        {words(5, letters(21)), {Issue::contentBadWordRatio}},
        {"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600 ab cd ef gh", {}},
    };
    for (const auto& [content, issues] : cases) {
        // Some rows run to 5000 characters, so the failure message shows just the beginning.
        EXPECT_EQ(CustomTextValidator::validateContent(content), issues)
            << '"' << content.substr(0, 40) << '"';
    }
}

TEST(CustomTextValidator, ValidatePutsTitleIssuesFirstAndTrimsNothing) {
    EXPECT_EQ(CustomTextValidator::validate("ab", goodContent), (Issues{Issue::titleTooShort}));
    // " ab" reaches the minimum of 3 only because its space counts.
    EXPECT_EQ(CustomTextValidator::validate(" ab", "short"),
              (Issues{Issue::contentTooShort, Issue::contentNoSpaces, Issue::contentTooFewWords}));
    EXPECT_EQ(CustomTextValidator::validate("  ", "x"),
              (Issues{Issue::titleRequired, Issue::contentTooShort, Issue::contentNoSpaces,
                      Issue::contentBadWordRatio, Issue::contentTooFewWords}));
}

TEST(CustomTextValidator, PreparesACleanedText) {
    const auto result = CustomTextValidator::prepare(
        "  \nFox text \t", "The \u201Cquick\u201D brown fox\u00B2 jumps over   the lazy dog.", "EN",
        englishPipeline());
    ASSERT_TRUE(std::holds_alternative<PreparedCustomText>(result));
    const auto& prepared = std::get<PreparedCustomText>(result);
    // Quotes become straight, the superscript is dropped and reported, and the run of spaces
    // shrinks to one. The result has 46 units, split 16 + 15 + 15, so the sectors end at 16 and
    // 31. "dog." reaches the minimum of 4 through its full stop, "fox" does not, and "over" is on
    // the ignore list. "EN" is stored as given although the rules are filed under "en".
    EXPECT_EQ(prepared, (PreparedCustomText{.title = "Fox text",
                                            .text = "The \"quick\" brown fox jumps over the lazy dog.",
                                            .languageCode = "EN",
                                            .sectors = {16, 31},
                                            .importantWords = {"\"quick\"", "brown", "jumps", "lazy", "dog."},
                                            .allowedTimeInSeconds = 600,
                                            .removedCharacters = {"\u00B2"}}));
}

TEST(CustomTextValidator, PrepareReportsWhatStopsIt) {
    const auto pipeline = englishPipeline();
    // prepare trims before it judges, so " ab " fails here although validateTitle accepts it. If
    // prepare succeeded, std::get would throw and fail the test.
    EXPECT_EQ(std::get<PreparationFailure>(CustomTextValidator::prepare(" ab ", goodContent, "en", pipeline)),
              (PreparationFailure{{Issue::titleTooShort}}));
    EXPECT_EQ(
        std::get<PreparationFailure>(CustomTextValidator::prepare("Title", "tiny", "en", pipeline)),
        (PreparationFailure{{Issue::contentTooShort, Issue::contentNoSpaces, Issue::contentTooFewWords}}));
    // Cleaning removes a script the rules do not allow, and with it every word.
    EXPECT_EQ(std::get<PreparationFailure>(CustomTextValidator::prepare(
                  "Title",
                  "\u043E\u0434\u0438\u043D \u0434\u0432\u0430 \u0442\u0440\u0438 \u0447\u0435\u0442 "
                  "\u043F\u044F\u0442\u044C",
                  "en", pipeline)),
              (PreparationFailure{{Issue::invalidContent}}));
    // goodContent passes validation, so the failure comes from the pipeline having no rules at
    // all: the text is refused rather than stored uncleaned.
    const TextPipeline withoutRules(std::vector<LanguageConfiguration>{});
    EXPECT_EQ(
        std::get<PreparationFailure>(CustomTextValidator::prepare("Title", goodContent, "en", withoutRules)),
        (PreparationFailure{{Issue::invalidContent}}));
}

TEST(CustomTextValidator, AllowsAMinuteForEveryFiveWordsAndTenAtLeast) {
    // Whole groups of five words count, with a floor of ten minutes: 54 / 5 = 10 gives 600
    // seconds, 55 and 59 both give 11 minutes, or 660.
    const std::vector<std::pair<size_t, int64_t>> cases{{1, 600},  {54, 600},   {55, 660},
                                                        {59, 660}, {100, 1200}, {1000, 12000}};
    for (const auto& [count, seconds] : cases) {
        EXPECT_EQ(CustomTextValidator::allowedTime(words(count)), seconds) << count << " words";
    }
}

TEST(SectorBoundaries, SplitsTextsIntoEvenSectors) {
    // The lists leave out the end of the last sector, which is the text's length. The rows go from
    // three sectors to four at 400 units, five at 500 and six at 650, and 5000 still has six.
    // Units left over go to the first sectors: 650 = 6 * 108 + 2, so the first two have 109 units
    // and the rest 108, giving 109, 218, 326 and so on.
    const std::vector<std::pair<size_t, std::vector<int64_t>>> cases{
        {1, {1, 1}},
        {2, {1, 2}},
        {3, {1, 2}},
        {100, {34, 67}},
        {399, {133, 266}},
        {400, {100, 200, 300}},
        {500, {100, 200, 300, 400}},
        {650, {109, 218, 326, 434, 542}},
        {5000, {834, 1668, 2501, 3334, 4167}},
    };
    for (const auto& [length, ends] : cases) {
        EXPECT_EQ(SectorBoundaries::compute(std::string(length, 'a')), ends) << length << " units";
    }
    EXPECT_TRUE(SectorBoundaries::compute("").empty());
    EXPECT_TRUE(SectorBoundaries::compute(" \n\t ").empty());
    // Two emoji and a letter are 2 + 2 + 1 = 5 units, split 2 + 2 + 1. Counting code points would
    // give 1 and 2 instead.
    EXPECT_EQ(SectorBoundaries::compute("\U0001F600\U0001F600a"), (std::vector<int64_t>{2, 4}));
}

TEST(CustomTextIssue, MessagesAreTheirKeysUnlessTranslated) {
    EXPECT_EQ(message(Issue::invalidContent),
              "Failed to add the text, please make sure to insert a valid content");
    EXPECT_EQ(message(Issue::contentTooFewWords), "Text must have at least 5 words.");
    // An empty string is the translator's way of saying that it has no translation; message then
    // falls back to the English key.
    const MessageTranslator german = [](std::string_view key) {
        return key == "Title is required." ? std::string("Titel fehlt.") : std::string();
    };
    EXPECT_EQ(message(Issue::titleRequired, german), "Titel fehlt.");
    EXPECT_EQ(message(Issue::titleTooShort, german), "Title must be at least 3 characters.");
    const Issues titleIssues{Issue::titleRequired, Issue::titleTooShort, Issue::titleTooLong,
                             Issue::duplicateTitle};
    // Walks the enumeration by number, which relies on the values running from 0 without gaps and
    // on invalidContent being the last. An issue added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Issue::invalidContent); ++i) {
        const auto issue = static_cast<Issue>(i);
        EXPECT_EQ(isTitleIssue(issue), std::ranges::find(titleIssues, issue) != titleIssues.end()) << i;
    }
}
