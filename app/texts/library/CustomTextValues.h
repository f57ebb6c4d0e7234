#pragma once

#include "app/texts/model/CustomTextDraft.h"
#include "data/customtexts/CustomTexts.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace keystrel {

// The plain values of the custom texts as the views read them.

// A text id as the views carry it: lower-case text.
[[nodiscard]] QString textID(const Uuid& id);
[[nodiscard]] QVariantMap summaryValue(const CustomTextSummary& summary);
[[nodiscard]] QVariantMap draftValue(const CustomTextDraft& draft);
// None when the map carries no valid id.
[[nodiscard]] std::optional<CustomTextDraft> draftFromValue(const QVariantMap& value);

// Whether a language is written from right to left, whatever the interface's language.
[[nodiscard]] bool isRightToLeftLanguage(const QString& code);

} // namespace keystrel
