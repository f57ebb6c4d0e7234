#include "app/texts/model/DraftValidation.h"

#include "core/Utf16.h"
#include "data/AppDatabase.h"
#include "texts/CustomTextValidator.h"
#include "texts/TextPipeline.h"
#include "texts/UnicodeText.h"

namespace keystrel {

namespace {

std::string trimmed(std::string_view text) {
    return toText(trimWhiteSpace(toUnits(text)));
}

} // namespace

std::optional<CustomTextIssue> titleIssue(std::string_view title, const std::string& languageCode,
                                          const TitleTaken& isTitleTaken) {
    const auto issues = CustomTextValidator::validateTitle(trimmed(title));
    if (!issues.empty()) {
        return issues.front();
    }
    if (isTitleTaken(title, languageCode)) {
        return CustomTextIssue::duplicateTitle;
    }
    return std::nullopt;
}

std::vector<CustomTextIssue> validateDraft(const CustomTextDraft& draft, const TitleTaken& isTitleTaken) {
    // The validator lists the title's issue before the content's, as this does.
    auto issues = CustomTextValidator::validateContent(draft.content);
    if (const auto title = titleIssue(draft.title, draft.languageCode, isTitleTaken)) {
        issues.insert(issues.begin(), *title);
    }
    return issues;
}

bool isTitleTaken(const AppDatabase& database, std::string_view title,
                  const std::string& languageCode) noexcept {
    try {
        const std::string wanted = trimmed(title);
        return !wanted.empty() && database.isCustomTitleTaken(wanted, languageCode);
    } catch (...) {
        return false;
    }
}

ContentChecks checkContent(std::string_view content, const std::string& languageCode,
                           const TextPipeline* pipeline) {
    ContentChecks checks;
    checks.issues = CustomTextValidator::validateContent(content);
    if (pipeline != nullptr) {
        checks.removedCharacters = pipeline->process(languageCode, content).leftOutCharacters;
    }
    checks.wordCount = static_cast<int64_t>(splitAtWhiteSpace(toUnits(content)).size());
    return checks;
}

} // namespace keystrel
