#pragma once

#include "telemetry/Telemetry.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// One font offered for the practice text: its name in the picker and its stored font name, null for the
// system font.
class TypingFontValue {
    Q_GADGET
    QML_VALUE_TYPE(typingFont)
    QML_UNCREATABLE("The fonts come from TypingFonts.catalog().")

    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QVariant fontName MEMBER fontName CONSTANT)

public:
    QString name;
    QVariant fontName;
};

// The fonts the practice text can be drawn in: the shipped typing fonts, registered once per process, and
// the face each stored font name draws with. Qt matches fonts by family, so every name has its family
// here: the shipped files' own, the metric-compatible Liberation fonts of Debian for Courier New, Times New
// Roman and Arial, a shipped humanist sans for Verdana, and the kit's body font for the system font.
class TypingFonts final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TypingFonts* create(QQmlEngine* engine, QJSEngine* script);

    // Registers every shipped file found in `folder`. A missing file is logged; a file that cannot be
    // registered is logged and reported; a file registered before is left alone.
    static void registerBundledFonts(const QString& folder = QStringLiteral(":/keystrel/typing-fonts"),
                                     const std::shared_ptr<Telemetry>& telemetry = Telemetry::shared());
    // Registers the shipped files the first time anything draws in a typing font, so that a start whose
    // first screen shows none never reads them.
    static void ensureRegistered();

    // The font of a stored font name at a pixel size; the kit's body font when there is none, or when the
    // name is none of the catalogue's.
    [[nodiscard]] static QFont font(const std::optional<std::string>& fontName, double pixelSize);
    // The same for a name that is empty for the system font.
    [[nodiscard]] static QFont font(const QString& fontName, double pixelSize);

    // For QML: `fontName` is a text, or null for the system font.
    Q_INVOKABLE [[nodiscard]] QFont fontFor(const QVariant& fontName, double pixelSize) const;
    // The fonts offered for a practice language.
    Q_INVOKABLE [[nodiscard]] QList<keystrel::TypingFontValue> catalog(const QString& languageCode) const;

private:
    explicit TypingFonts(QObject* parent = nullptr);
};

} // namespace keystrel
