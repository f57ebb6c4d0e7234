#include "CustomTextValues.h"

#include "app/support/TextConversion.h"

#include <QDateTime>
#include <QLocale>

namespace keystrel {

namespace {

QVariant speedValue(const std::optional<float>& wpm) {
    return wpm ? QVariant(static_cast<double>(*wpm)) : QVariant();
}

} // namespace

QString textID(const Uuid& id) {
    return qText(id.text()).toLower();
}

QVariantMap summaryValue(const CustomTextSummary& summary) {
    const TypingText& text = summary.text;
    const QString language = qText(text.languageCode);
    return {
        {QStringLiteral("id"), textID(text.id)},
        {QStringLiteral("title"), qText(text.title)},
        {QStringLiteral("content"), qText(text.text)},
        {QStringLiteral("languageCode"), language},
        {QStringLiteral("isRightToLeft"), isRightToLeftLanguage(language)},
        {QStringLiteral("totalWords"), QVariant::fromValue<qint64>(text.totalWords)},
        {QStringLiteral("createdAt"),
         QDateTime::fromMSecsSinceEpoch(text.createdAt.time_since_epoch().count(), Qt::UTC)},
        {QStringLiteral("isHighlighted"), text.isHighlighted},
        {QStringLiteral("runs"), QVariant::fromValue<qint64>(summary.runs)},
        {QStringLiteral("bestWpm"), speedValue(summary.bestWpm)},
        {QStringLiteral("lastWpm"), speedValue(summary.lastWpm)},
    };
}

QVariantMap draftValue(const CustomTextDraft& draft) {
    return {
        {QStringLiteral("id"), textID(draft.id)},
        {QStringLiteral("title"), qText(draft.title)},
        {QStringLiteral("content"), qText(draft.content)},
        {QStringLiteral("languageCode"), qText(draft.languageCode)},
        {QStringLiteral("isDuplicate"), draft.isDuplicate},
    };
}

std::optional<CustomTextDraft> draftFromValue(const QVariantMap& value) {
    const auto id = Uuid::parse(value.value(QStringLiteral("id")).toString().toStdString());
    if (!id) {
        return std::nullopt;
    }
    return CustomTextDraft{*id, value.value(QStringLiteral("title")).toString().toStdString(),
                           value.value(QStringLiteral("content")).toString().toStdString(),
                           value.value(QStringLiteral("languageCode")).toString().toStdString(),
                           value.value(QStringLiteral("isDuplicate")).toBool()};
}

bool isRightToLeftLanguage(const QString& code) {
    return QLocale(code).textDirection() == Qt::RightToLeft;
}

} // namespace keystrel
