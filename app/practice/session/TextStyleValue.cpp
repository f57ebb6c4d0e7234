/*
 * Translates between the texts and variants QML exchanges and the typed fields of the one wrapped
 * style. Getters build a fresh value from the field on each call. The setters for size, caret,
 * sound theme and guidance look the incoming value up first and assign only on a match, so a
 * failed lookup leaves the field as it stood.
 */
#include "TextStyleValue.h"

#include "app/practice/model/RawValueTable.h"
#include "app/support/TextConversion.h"

namespace keystrel {

// The sizes by their case names, as QML reads and writes them.
constexpr RawValueTable<TypingTextSize, std::string_view, 4> sizeNames{{{
    {TypingTextSize::small, "small"},
    {TypingTextSize::medium, "medium"},
    {TypingTextSize::large, "large"},
    {TypingTextSize::extraLarge, "extraLarge"},
}}};

QVariant TextStyleValue::fontFamily() const {
    // An unset name becomes a variant holding nullptr, which QML sees as null; a
    // default-constructed QVariant would reach it as undefined.
    return style_.fontFamily ? QVariant(QString::fromStdString(*style_.fontFamily))
                             : QVariant::fromValue(nullptr);
}

void TextStyleValue::setFontFamily(const QVariant& family) {
    // Null and undefined both clear the name.
    if (family.isNull() || !family.isValid()) {
        style_.fontFamily.reset();
    } else {
        style_.fontFamily = family.toString().toStdString();
    }
}

QString TextStyleValue::size() const {
    return qText(sizeNames.raw(style_.size));
}

void TextStyleValue::setSize(const QString& name) {
    if (auto size = sizeNames.find(name.toStdString())) {
        style_.size = *size;
    }
}

void TextStyleValue::setCaret(CaretShape::Shape shape) {
    if (auto caret = CaretShape::styleOf(shape)) {
        style_.caret = *caret;
    }
}

QString TextStyleValue::soundTheme() const {
    return qText(rawValue(style_.soundTheme));
}

void TextStyleValue::setSoundTheme(const QString& raw) {
    if (auto theme = keySoundThemeFromRawValue(raw.toStdString())) {
        style_.soundTheme = *theme;
    }
}

QString TextStyleValue::guidance() const {
    return qText(rawValue(style_.guidance));
}

void TextStyleValue::setGuidance(const QString& raw) {
    if (auto guidance = fingerGuidanceFromRawValue(raw.toStdString())) {
        style_.guidance = *guidance;
    }
}

} // namespace keystrel
