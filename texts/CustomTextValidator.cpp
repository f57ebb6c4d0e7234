/*
 * Checks a user's title and content against fixed limits and turns a pair that passes into the
 * record to store. The public functions convert UTF-8 to UTF-16 units first, and the checks in the
 * unnamed namespace count in those units. Preparation runs the checks twice, on the content as
 * typed and again on what the text pipeline leaves of it. Sectors, important words and allowed
 * time all come from the cleaned text, so they fit the text that is stored.
 */
#include "texts/CustomTextValidator.h"

#include "core/Utf16.h"
#include "texts/SectorBoundaries.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

#include <algorithm>

namespace keystrel::CustomTextValidator {

namespace {

// Ten equal units in a row still pass; the eleventh is the issue. The sentence for
// contentExcessiveRepetition quotes this number.
constexpr size_t longestRepetition = 10;
constexpr double fewestUnitsPerWord = 2.0;
constexpr double mostUnitsPerWord = 20.0;
constexpr size_t fewestWords = 5;

bool hasExcessiveRepetition(std::u16string_view content) {
    size_t run = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        // The run restarts at 1, not 0, because the current unit is already the first of its own
        // run.
        run = (i > 0 && content[i] == content[i - 1]) ? run + 1 : 1;
        if (run > longestRepetition) {
            return true;
        }
    }
    return false;
}

// Averages the units other than spaces over the words, both bounds included: "hello world" has 10
// such units in 2 words, which gives 5.0 and passes. Empty content passes here, as contentIssues
// already reports it as required and too short.
bool hasReasonableWordRatio(std::u16string_view content) {
    if (content.empty()) {
        return true;
    }
    const auto words = splitAtSpaces(content, false);
    // Without this return the division below would be by zero words.
    if (words.empty()) {
        return false;
    }
    const auto units =
        static_cast<double>(content.size() - static_cast<size_t>(std::ranges::count(content, u' ')));
    const double figure = units / static_cast<double>(words.size());
    return figure >= fewestUnitsPerWord && figure <= mostUnitsPerWord;
}

// The checks do not stop at the first hit, so one text can collect several issues: "abc" is too
// short, has no spaces and has too few words. Only too short and too long exclude each other. The
// order of the checks is the order of the enumerators and has to stay so.
std::vector<CustomTextIssue> contentIssues(std::u16string_view content) {
    std::vector<CustomTextIssue> issues;
    if (isBlank(content)) {
        issues.push_back(CustomTextIssue::contentRequired);
    }
    const auto length = static_cast<int64_t>(content.size());
    if (length < contentLength.lower) {
        issues.push_back(CustomTextIssue::contentTooShort);
    } else if (length > contentLength.upper) {
        issues.push_back(CustomTextIssue::contentTooLong);
    }
    if (hasExcessiveRepetition(content)) {
        issues.push_back(CustomTextIssue::contentExcessiveRepetition);
    }
    const auto pieces = splitAtSpaces(content, true);
    if (pieces.size() == 1) {
        issues.push_back(CustomTextIssue::contentNoSpaces);
    }
    if (!hasReasonableWordRatio(content)) {
        issues.push_back(CustomTextIssue::contentBadWordRatio);
    }
    if (pieces.size() < fewestWords) {
        issues.push_back(CustomTextIssue::contentTooFewWords);
    }
    return issues;
}

// Returns at the first problem, so a blank title is reported as required and not as too short as
// well.
std::vector<CustomTextIssue> titleIssues(std::u16string_view title) {
    if (isBlank(title)) {
        return {CustomTextIssue::titleRequired};
    }
    const auto length = static_cast<int64_t>(title.size());
    if (length < titleLength.lower) {
        return {CustomTextIssue::titleTooShort};
    }
    if (length > titleLength.upper) {
        return {CustomTextIssue::titleTooLong};
    }
    return {};
}

} // namespace

std::vector<CustomTextIssue> validateTitle(std::string_view title) {
    return titleIssues(toUnits(title));
}

std::vector<CustomTextIssue> validateContent(std::string_view content) {
    return contentIssues(toUnits(content));
}

std::vector<CustomTextIssue> validate(std::string_view title, std::string_view content) {
    auto issues = validateTitle(title);
    const auto ofContent = validateContent(content);
    issues.insert(issues.end(), ofContent.begin(), ofContent.end());
    return issues;
}

// The title is trimmed before it is judged, so surrounding white space does not count towards its
// length. The content is judged as it was typed.
PreparationResult prepare(std::string_view title, std::string_view content, std::string_view languageCode,
                          const TextPipeline& pipeline) {
    const auto titleUnits = toUnits(title);
    const auto trimmedTitle = toText(trimWhiteSpace(titleUnits));
    auto issues = validate(trimmedTitle, content);
    if (!issues.empty()) {
        return PreparationFailure{std::move(issues)};
    }
    auto cleaned = pipeline.process(languageCode, content);
    // Cleaning can remove characters, so content that passed above may now be too short or have
    // too few words. The user did not type that shorter text, so all such cases are reported as
    // the single issue invalidContent.
    if (!cleaned.isSuccess || !validateContent(cleaned.text).empty()) {
        return PreparationFailure{{CustomTextIssue::invalidContent}};
    }
    // The text is copied and not moved, because the initializers run in order and later ones still
    // read cleaned.text.
    return PreparedCustomText{
        .title = trimmedTitle,
        .text = cleaned.text,
        .languageCode = std::string(languageCode),
        .sectors = SectorBoundaries::compute(cleaned.text),
        .importantWords = std::move(cleaned.importantWords),
        .allowedTimeInSeconds = allowedTime(cleaned.text),
        .removedCharacters = std::move(cleaned.removedCharacters),
    };
}

int64_t allowedTime(std::string_view text) {
    constexpr int64_t wordsPerMinute = 5;
    constexpr int64_t leastSeconds = 600;
    const auto words = static_cast<int64_t>(splitAtSpaces(toUnits(text), true).size());
    // The integer division comes first, so an incomplete group of five words adds nothing: 59
    // words give 11 groups and 660 seconds, while 54 words give 10 groups and 600.
    return std::max(words / wordsPerMinute * 60, leastSeconds);
}

} // namespace keystrel::CustomTextValidator
