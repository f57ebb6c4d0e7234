/*
 * Converts the text length between its stored form and the UTF-8 string that QML reads and writes.
 */
#include "PracticeOptionsValue.h"

namespace keystrel {

QString PracticeOptionsValue::textLength() const {
    // Takes just the data pointer, so the raw value must end in a null character.
    return QString::fromUtf8(rawValue(options_.textLength).data());
}

void PracticeOptionsValue::setTextLength(const QString& raw) {
    if (auto length = practiceTextLengthFromRawValue(raw.toStdString())) {
        options_.textLength = *length;
    }
}

} // namespace keystrel
