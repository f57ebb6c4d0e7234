/*
 * Translates the messages about custom texts through Qt's catalogue, with the English sentence
 * itself as the lookup key. The array marks the sentences for extraction and is handed out as a
 * span, but a lookup never consults it. The context must be the same in the array and in the
 * lookup, or no translation is found.
 */
#include "CustomTextMessages.h"

#include <QCoreApplication>
#include <string>

namespace keystrel {

namespace {

// The English messages of the text layer, listed here so that they land in the catalogue; each must read as
// `messageKey` gives it.
constexpr const char* catalogued[] = {
    QT_TRANSLATE_NOOP("CustomTextIssue", "Title is required."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Title must be at least 3 characters."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Title must be at most 100 characters."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text content is required."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text must be at least 10 characters."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text must be at most 5000 characters."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text cannot have more than 10 consecutive identical characters."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text must contain spaces for proper typing practice."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text must have a reasonable word-to-character ratio."),
    QT_TRANSLATE_NOOP("CustomTextIssue", "Text must have at least 5 words."),
    QT_TRANSLATE_NOOP("CustomTextIssue",
                      "A text with this title already exists. Please choose a different title."),
    QT_TRANSLATE_NOOP("CustomTextIssue",
                      "Failed to add the text, please make sure to insert a valid content"),
};

} // namespace

MessageTranslator customTextMessages() {
    return [](std::string_view key) {
        // translate needs a null-terminated string, which a string_view does not promise, hence
        // the copy. A key without a translation comes back in English.
        const std::string english(key);
        return QCoreApplication::translate("CustomTextIssue", english.c_str()).toStdString();
    };
}

} // namespace keystrel

namespace keystrel {

// The span refers to a static array, so it stays valid for the whole run.
std::span<const char* const> cataloguedCustomTextMessages() {
    return catalogued;
}

} // namespace keystrel
