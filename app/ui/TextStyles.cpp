#include "TextStyles.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QQmlEngine>
#include <QResource>

namespace keystrel {
namespace {

// The platform text styles in pixels.
constexpr double caption2Size = 10;
constexpr double captionSize = 10;
constexpr double calloutSize = 12;
constexpr double bodySize = 13;
constexpr double title3Size = 15;
constexpr double title2Size = 17;
constexpr double titleSize = 22;
constexpr double largeTitleSize = 26;
constexpr double displaySize = 48;

const QString textFamily = QStringLiteral("Inter");
// Nunito stands in for a rounded system design; its digits are all one width.
const QString roundedFamily = QStringLiteral("Nunito");
// Inter with its tabular digits made the default ones, since Qt 6.4 cannot switch font features.
const QString tabularFamily = QStringLiteral("Inter Tabular");
const QString monospacedFamily = QStringLiteral("JetBrains Mono");
// The bundled families carry Latin only; Arabic text and digits fall back to this one instead of to whatever
// the desktop has, which may have no Arabic at all or none in the slanted and bold faces asked for.
const QString arabicFamily = QStringLiteral("Noto Sans Arabic");

QFont make(const QString& family, double pixelSize, int weight, bool italic = false) {
    TextStyles::loadFonts();
    QFont font;
    font.setFamilies({family, arabicFamily});
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(italic);
    return font;
}

} // namespace

TextStyles::TextStyles(QObject* parent) : QObject(parent) {
    loadFonts();
}

TextStyles* TextStyles::create(QQmlEngine* engine, QJSEngine*) {
    return new TextStyles(engine);
}

void TextStyles::loadFonts() {
    static const bool loaded = [] {
        const QDir fonts(QStringLiteral(":/keystrel/Fonts"));
        for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")})) {
            addFontFile(fonts.filePath(file));
        }
        return true;
    }();
    Q_UNUSED(loaded);
}

int TextStyles::addFontFile(const QString& path) {
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            return QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size()));
        }
    }
    return QFontDatabase::addApplicationFont(path);
}

TextRole textRoleNamed(const QString& name) {
    static const QHash<QString, TextRole> roles{
        {QStringLiteral("caption"), TextRole::caption},
        {QStringLiteral("body"), TextRole::body},
        {QStringLiteral("bodyStrong"), TextRole::bodyStrong},
        {QStringLiteral("subtitle"), TextRole::subtitle},
        {QStringLiteral("title"), TextRole::title},
        {QStringLiteral("titleLarge"), TextRole::titleLarge},
        {QStringLiteral("eyebrow"), TextRole::eyebrow},
        {QStringLiteral("metric"), TextRole::metric},
        {QStringLiteral("display"), TextRole::display},
    };
    return roles.value(name, TextRole::body);
}

QFont TextStyles::font(const QString& role) {
    return font(textRoleNamed(role));
}

QFont TextStyles::font(TextRole role) {
    switch (role) {
    case TextRole::caption:
        return make(textFamily, calloutSize, QFont::Normal);
    case TextRole::body:
        return make(textFamily, bodySize, QFont::Normal);
    case TextRole::bodyStrong:
        return make(textFamily, bodySize, QFont::DemiBold);
    case TextRole::subtitle:
        return make(textFamily, title3Size, QFont::DemiBold);
    case TextRole::title:
        return make(textFamily, title2Size, QFont::DemiBold);
    case TextRole::titleLarge:
        return make(textFamily, largeTitleSize, QFont::Bold);
    case TextRole::eyebrow: {
        QFont eyebrow = make(textFamily, caption2Size, QFont::DemiBold);
        eyebrow.setCapitalization(QFont::AllUppercase);
        return eyebrow;
    }
    case TextRole::metric:
        return make(roundedFamily, titleSize, QFont::Bold);
    case TextRole::display:
        return make(roundedFamily, displaySize, QFont::Bold);
    }
    return make(textFamily, bodySize, QFont::Normal);
}

QFont TextStyles::monospacedDigitFont(const QString& role) {
    QFont chosen = font(role);
    if (chosen.family() == textFamily) {
        // The tabular copy is bundled in the semibold weight that figures use.
        chosen.setFamilies({tabularFamily, arabicFamily});
        chosen.setWeight(QFont::DemiBold);
    }
    return chosen;
}

QFont TextStyles::systemFont(double pixelSize, int weight) {
    return make(textFamily, pixelSize, weight);
}

QFont TextStyles::captionStrong() {
    return make(textFamily, captionSize, QFont::DemiBold);
}

QFont TextStyles::calloutMonospaced() {
    return make(monospacedFamily, calloutSize, QFont::Medium);
}

QFont TextStyles::clockFont() {
    // The bundled rounded family carries a black italic, so the upright fallback is never needed here.
    return make(roundedFamily, title2Size, QFont::Black, true);
}

QFont TextStyles::roundedFont(double pixelSize, int weight) {
    return make(roundedFamily, pixelSize, weight);
}

} // namespace keystrel
