/*
 * Converts summaries and drafts into the value types that QML reads. Both conversions set isValid,
 * so a default-constructed value can stand for none. Ids, writing direction and speeds go through
 * small helpers, which keeps their form the same in each value.
 */
#include "CustomTextValues.h"

#include "app/support/TextConversion.h"
#include "app/texts/model/CustomTextDraft.h"
#include "data/customtexts/CustomTexts.h"

#include <QLocale>

namespace keystrel {

namespace {

// A missing speed becomes a null QVariant and not 0, so that a view can tell the two apart.
QVariant speedValue(const std::optional<float>& wpm) {
    return wpm ? QVariant(static_cast<double>(*wpm)) : QVariant();
}

} // namespace

CustomTextItem CustomTextItem::of(const CustomTextSummary& summary) {
    const TypingText& text = summary.text;
    const QString language = qText(text.languageCode);
    // The count in createdAt is taken as milliseconds since the epoch, and the result is in UTC.
    return {.isValid = true,
            .id = textID(text.id),
            .title = qText(text.title),
            .content = qText(text.text),
            .languageCode = language,
            .isRightToLeft = isRightToLeftLanguage(language),
            .totalWords = static_cast<double>(text.totalWords),
            .createdAt = QDateTime::fromMSecsSinceEpoch(text.createdAt.time_since_epoch().count(), Qt::UTC),
            .isHighlighted = text.isHighlighted,
            .runs = static_cast<double>(summary.runs),
            .bestWpm = speedValue(summary.bestWpm),
            .lastWpm = speedValue(summary.lastWpm)};
}

CustomTextDraftValue CustomTextDraftValue::of(const CustomTextDraft& draft) {
    return {.isValid = true,
            .id = textID(draft.id),
            .title = qText(draft.title),
            .content = qText(draft.content),
            .languageCode = qText(draft.languageCode),
            .isDuplicate = draft.isDuplicate};
}

QString textID(const Uuid& id) {
    return qText(id.text()).toLower();
}

// "ar" gives true and "de" false. A code that QLocale does not know falls back to the C locale,
// which runs left to right.
bool isRightToLeftLanguage(const QString& code) {
    return QLocale(code).textDirection() == Qt::RightToLeft;
}

} // namespace keystrel
