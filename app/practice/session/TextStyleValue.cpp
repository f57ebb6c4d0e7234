#include "TextStyleValue.h"

namespace keystrel {

namespace {

QString text(std::string_view raw) {
    return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
}

} // namespace

QString TextStyleValue::sizeName(TypingTextSize size) {
    switch (size) {
    case TypingTextSize::small:
        return QStringLiteral("small");
    case TypingTextSize::medium:
        return QStringLiteral("medium");
    case TypingTextSize::large:
        return QStringLiteral("large");
    case TypingTextSize::extraLarge:
        return QStringLiteral("extraLarge");
    }
    return QStringLiteral("medium");
}

QVariant TextStyleValue::fontFamily() const {
    return style_.fontFamily ? QVariant(QString::fromStdString(*style_.fontFamily))
                             : QVariant::fromValue(nullptr);
}

void TextStyleValue::setFontFamily(const QVariant& family) {
    if (family.isNull() || !family.isValid()) {
        style_.fontFamily.reset();
    } else {
        style_.fontFamily = family.toString().toStdString();
    }
}

QString TextStyleValue::size() const {
    return sizeName(style_.size);
}

void TextStyleValue::setSize(const QString& name) {
    for (auto size : allTypingTextSizes) {
        if (sizeName(size) == name) {
            style_.size = size;
        }
    }
}

QString TextStyleValue::caret() const {
    return text(rawValue(style_.caret));
}

void TextStyleValue::setCaret(const QString& raw) {
    if (auto caret = caretStyleFromRawValue(raw.toStdString())) {
        style_.caret = *caret;
    }
}

QString TextStyleValue::soundTheme() const {
    return text(rawValue(style_.soundTheme));
}

void TextStyleValue::setSoundTheme(const QString& raw) {
    if (auto theme = keySoundThemeFromRawValue(raw.toStdString())) {
        style_.soundTheme = *theme;
    }
}

QString TextStyleValue::guidance() const {
    return text(rawValue(style_.guidance));
}

void TextStyleValue::setGuidance(const QString& raw) {
    if (auto guidance = fingerGuidanceFromRawValue(raw.toStdString())) {
        style_.guidance = *guidance;
    }
}

} // namespace keystrel
