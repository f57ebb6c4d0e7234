#pragma once

#include "data/db/DatabaseError.h"
#include "data/records/TypingText.h"

#include <string>
#include <string_view>
#include <vector>

namespace keystrel {

// A prepared text of the user's, ready to be stored.
struct NewCustomText {
    std::string title; // already trimmed
    std::string text;
    std::string languageCode;
    std::vector<int64_t> sectors;
    std::vector<std::string> importantWords;
    int64_t allowedTimeInSeconds = 0;
};

// Adding a text whose title the user already uses in that language. A DatabaseError, so callers that only
// report database failures need no second catch.
class CustomTextError : public DatabaseError {
public:
    enum class Case { duplicateTitle };

    explicit CustomTextError(Case error);

    [[nodiscard]] Case error() const noexcept { return case_; }

private:
    Case case_;
};

// One of the user's texts with the figures of its finished runs.
struct CustomTextSummary {
    TypingText text;
    int64_t runs = 0;
    std::optional<float> bestWpm;
    std::optional<float> lastWpm;
    std::optional<Date> lastRunAt;

    [[nodiscard]] Date lastActivity() const noexcept { return lastRunAt.value_or(text.createdAt); }

    friend bool operator==(const CustomTextSummary&, const CustomTextSummary&) = default;
};

// The duplicate-title test: a stored title matches the wanted one when its full Unicode lower case is
// canonically equivalent to the wanted title's, the wanted title trimmed of white space first.
class TitleMatcher {
public:
    explicit TitleMatcher(std::string_view wanted);
    [[nodiscard]] bool matches(std::string_view candidate) const;

private:
    std::u16string wanted_;
};

} // namespace keystrel
