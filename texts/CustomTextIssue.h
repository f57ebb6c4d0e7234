#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace keystrel {

// The problems a user's own text can have, in the order in which they are reported.
enum class CustomTextIssue {
    titleRequired,
    titleTooShort,
    titleTooLong,
    contentRequired,
    contentTooShort,
    contentTooLong,
    contentExcessiveRepetition,
    contentNoSpaces,
    contentBadWordRatio,
    contentTooFewWords,
    duplicateTitle,
    invalidContent,
};

// Looks an English message up in the application's string table for the current locale; an empty answer
// means there is no translation. The application's translation layer supplies it.
using MessageTranslator = std::function<std::string(std::string_view key)>;

// The English message of an issue, which is also its key in the string table.
[[nodiscard]] std::string_view messageKey(CustomTextIssue issue) noexcept;

// The message shown to the user: the translation when there is one, else the English key.
[[nodiscard]] std::string message(CustomTextIssue issue, const MessageTranslator& translate = {});

[[nodiscard]] bool isTitleIssue(CustomTextIssue issue) noexcept;

} // namespace keystrel
