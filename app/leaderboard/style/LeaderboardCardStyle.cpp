/*
 * Converts the five style enumerations to text and back by forwarding to caseName and caseNamed.
 * The JSON writer also starts from caseName, so a raw value and its written member differ only in
 * the first letter: "semiBold" here, "SemiBold" there.
 */
#include "app/leaderboard/style/LeaderboardCardStyle.h"

#include "app/leaderboard/style/StyleCaseNames.h"

namespace keystrel {

std::string_view rawValue(LeaderboardCardStyle::Weight weight) {
    return caseName(weight);
}

std::string_view rawValue(LeaderboardCardStyle::FontStyle style) {
    return caseName(style);
}

std::string_view rawValue(LeaderboardCardStyle::TextCase textCase) {
    return caseName(textCase);
}

std::string_view rawValue(LeaderboardCardStyle::ColorMode mode) {
    return caseName(mode);
}

std::string_view rawValue(LeaderboardCardStyle::AccentSize size) {
    return caseName(size);
}

// The enumeration is named explicitly because the text argument alone cannot select it. The result
// is optional, so callers must handle a text that gives no case.
std::optional<LeaderboardCardStyle::Weight> weightFromRawValue(std::string_view raw) {
    return caseNamed<LeaderboardCardStyle::Weight>(raw);
}

std::optional<LeaderboardCardStyle::FontStyle> fontStyleFromRawValue(std::string_view raw) {
    return caseNamed<LeaderboardCardStyle::FontStyle>(raw);
}

std::optional<LeaderboardCardStyle::TextCase> textCaseFromRawValue(std::string_view raw) {
    return caseNamed<LeaderboardCardStyle::TextCase>(raw);
}

std::optional<LeaderboardCardStyle::ColorMode> colorModeFromRawValue(std::string_view raw) {
    return caseNamed<LeaderboardCardStyle::ColorMode>(raw);
}

std::optional<LeaderboardCardStyle::AccentSize> accentSizeFromRawValue(std::string_view raw) {
    return caseNamed<LeaderboardCardStyle::AccentSize>(raw);
}

} // namespace keystrel
