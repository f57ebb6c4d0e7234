#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace keystrel {

// The nine text roles. QML names them by their case names ("caption" ... "display").
enum class TextRole { caption, body, bodyStrong, subtitle, title, titleLarge, eyebrow, metric, display };

[[nodiscard]] TextRole textRoleNamed(const QString& name);

// The fonts and default colours of the text roles, and the kit's other fonts. The bundled families are
// registered on first use, so every font the kit draws with comes through here.
class TextStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TextStyles* create(QQmlEngine* engine, QJSEngine* script);
    static void loadFonts();
    // Registers a font file, as QFontDatabase::addApplicationFont does; a resource stored uncompressed is
    // read where it lies in the program instead of from a copy on the heap.
    static int addFontFile(const QString& path);

    [[nodiscard]] static QFont font(TextRole role);
    // An unknown name gets the body font.
    Q_INVOKABLE [[nodiscard]] static QFont font(const QString& role);
    // The role's font with digits of one width, so that a changing figure keeps its width.
    Q_INVOKABLE [[nodiscard]] static QFont monospacedDigitFont(const QString& role);
    // The system font at a pixel size, for the views that name a size rather than a role.
    Q_INVOKABLE [[nodiscard]] static QFont systemFont(double pixelSize, int weight = QFont::Normal);
    // The platform's caption style, semibold (tags).
    Q_INVOKABLE [[nodiscard]] static QFont captionStrong();
    // The platform's callout style, medium, monospaced (key caps).
    Q_INVOKABLE [[nodiscard]] static QFont calloutMonospaced();
    // Live clocks: the title 2 size, black weight, monospaced digits, italic.
    Q_INVOKABLE [[nodiscard]] static QFont clockFont();
    // A rounded, semibold font for the initials of an avatar.
    Q_INVOKABLE [[nodiscard]] static QFont roundedFont(double pixelSize, int weight = QFont::DemiBold);

private:
    explicit TextStyles(QObject* parent = nullptr);
};

} // namespace keystrel
