/*
 * Maps each problem of a user's text to the sentence shown for it. The English sentence doubles as
 * the lookup key, so rewording one here also cuts it off from its translations.
 */
#include "texts/CustomTextIssue.h"

namespace keystrel {

// The limits quoted in these sentences are plain text, so they must be changed together with the
// ranges and constants of CustomTextValidator. The views point at string literals and stay valid
// for the whole run.
std::string_view messageKey(CustomTextIssue issue) noexcept {
    switch (issue) {
    case CustomTextIssue::titleRequired:
        return "Title is required.";
    case CustomTextIssue::titleTooShort:
        return "Title must be at least 3 characters.";
    case CustomTextIssue::titleTooLong:
        return "Title must be at most 100 characters.";
    case CustomTextIssue::contentRequired:
        return "Text content is required.";
    case CustomTextIssue::contentTooShort:
        return "Text must be at least 10 characters.";
    case CustomTextIssue::contentTooLong:
        return "Text must be at most 5000 characters.";
    case CustomTextIssue::contentExcessiveRepetition:
        return "Text cannot have more than 10 consecutive identical characters.";
    case CustomTextIssue::contentNoSpaces:
        return "Text must contain spaces for proper typing practice.";
    case CustomTextIssue::contentBadWordRatio:
        return "Text must have a reasonable word-to-character ratio.";
    case CustomTextIssue::contentTooFewWords:
        return "Text must have at least 5 words.";
    case CustomTextIssue::duplicateTitle:
        return "A text with this title already exists. Please choose a different title.";
    case CustomTextIssue::invalidContent:
        return "Failed to add the text, please make sure to insert a valid content";
    }
    // Reached only by a value that is none of the enumerators, which gives an empty key.
    return {};
}

std::string message(CustomTextIssue issue, const MessageTranslator& translate) {
    const auto key = messageKey(issue);
    // An empty std::function cannot be called without throwing, so the default argument skips
    // straight to the English key.
    if (translate) {
        auto translated = translate(key);
        if (!translated.empty()) {
            return translated;
        }
    }
    return std::string(key);
}

// Every issue not listed here counts as one of the content, invalidContent included, so a new
// title issue has to be added to this test.
bool isTitleIssue(CustomTextIssue issue) noexcept {
    return issue == CustomTextIssue::titleRequired || issue == CustomTextIssue::titleTooShort ||
           issue == CustomTextIssue::titleTooLong || issue == CustomTextIssue::duplicateTitle;
}

} // namespace keystrel
