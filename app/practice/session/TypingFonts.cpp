/*
 * Turns a stored font name into a QFont and registers the bundled font files with Qt before one is
 * needed. A named lookup first runs the one-time registration, then searches the face table for
 * the family, weight and italic flag; no name or an unlisted one ends in the body font.
 * Registration remembers the paths that succeeded in a process-wide set guarded by a mutex. For
 * QML, the catalogue pairs each display name with the stored name that fontFor takes back.
 */
#include "TypingFonts.h"

#include "PracticeLog.h"
#include "app/practice/model/TypingFont.h"
#include "app/ui/TextStyles.h"

#include <QFile>
#include <QFontDatabase>
#include <QSet>
#include <array>
#include <mutex>
#include <stdexcept>

namespace keystrel {

namespace {

struct Face {
    const char* fontName;
    const char* family;
    QFont::Weight weight;
    bool italic;
};

// The family alone does not pick a face: BarlowCondensed-Regular and BarlowCondensed-Bold share
// "Barlow Condensed" and differ in weight, while the light, semibold and black cuts have family
// names of their own. Names are compared exactly, and the first match wins.
constexpr std::array faces{
    Face{"Courier New", "Liberation Mono", QFont::Normal, false},
    Face{"Times New Roman", "Liberation Serif", QFont::Normal, false},
    Face{"Arial", "Liberation Sans", QFont::Normal, false},
    Face{"Verdana", "Atkinson Hyperlegible", QFont::Normal, false},
    Face{"ComicRelief-Regular", "Comic Relief", QFont::Normal, false},
    Face{"Sansation-Regular", "Sansation", QFont::Normal, false},
    Face{"Aldrich-Regular", "Aldrich", QFont::Normal, false},
    Face{"ComicNeue-Regular", "Comic Neue", QFont::Normal, false},
    Face{"Chango-Regular", "Chango", QFont::Normal, false},
    Face{"Sniglet-Regular", "Sniglet", QFont::Normal, false},
    Face{"Martel-Regular", "Martel", QFont::Normal, false},
    Face{"Almarai-Regular", "Almarai", QFont::Normal, false},
    Face{"Marhey-Light", "Marhey Light", QFont::Light, false},
    Face{"PlaypenSansArabic-Regular", "Playpen Sans Arabic", QFont::Normal, false},
    Face{"Mada-Regular", "Mada", QFont::Normal, false},
    Face{"Fustat-Regular", "Fustat", QFont::Normal, false},
    Face{"Changa-Regular", "Changa", QFont::Normal, false},
    Face{"Mirza-Regular", "Mirza", QFont::Normal, false},
    Face{"BarlowCondensed-Light", "Barlow Condensed Light", QFont::Light, false},
    Face{"BarlowCondensed-Regular", "Barlow Condensed", QFont::Normal, false},
    Face{"BarlowCondensed-SemiBold", "Barlow Condensed SemiBold", QFont::DemiBold, false},
    Face{"BarlowCondensed-Bold", "Barlow Condensed", QFont::Bold, false},
    Face{"BarlowCondensed-Black", "Barlow Condensed Black", QFont::Black, false},
    Face{"BarlowCondensed-Italic", "Barlow Condensed", QFont::Normal, true},
    Face{"BarlowCondensed-LightItalic", "Barlow Condensed Light", QFont::Light, true},
    Face{"BarlowCondensed-SemiBoldItalic", "Barlow Condensed SemiBold", QFont::DemiBold, true},
    Face{"BarlowCondensed-BoldItalic", "Barlow Condensed", QFont::Bold, true},
    Face{"BarlowCondensed-BlackItalic", "Barlow Condensed Black", QFont::Black, true},
    Face{"IBMPlexMono-Regular", "IBM Plex Mono", QFont::Normal, false},
    Face{"AtkinsonHyperlegible-Regular", "Atkinson Hyperlegible", QFont::Normal, false},
};

std::mutex registrationMutex;

// Read and changed only with registrationMutex held. Being a local static, the set is built at
// first use.
QSet<QString>& registeredFiles() {
    static QSet<QString> files;
    return files;
}

} // namespace

TypingFonts::TypingFonts(QObject* parent) : QObject(parent) {}

TypingFonts* TypingFonts::create(QQmlEngine*, QJSEngine*) {
    return new TypingFonts;
}

void TypingFonts::registerBundledFonts(const QString& folder, const std::shared_ptr<Telemetry>& telemetry) {
    const std::scoped_lock guard(registrationMutex);
    for (const std::string_view name : bundledFontFiles()) {
        const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        const QString path = folder + QLatin1Char('/') + base + QStringLiteral(".ttf");
        if (registeredFiles().contains(path)) {
            continue;
        }
        if (!QFile::exists(path)) {
            qCCritical(fontsLog).noquote() << base + QStringLiteral(".ttf is missing from the app");
            continue;
        }
        if (TextStyles::addFontFile(path) < 0) {
            // Never thrown; it only carries the message for the log and the telemetry report.
            const std::runtime_error error("the font database refused the file");
            qCCritical(fontsLog).noquote()
                << QStringLiteral("Registering %1 failed: %2").arg(base, error.what());
            telemetry->trackError(error, "Registering a typing font failed");
            continue;
        }
        // Recorded only after success, so a file that was missing or refused is tried again by a
        // later call with the same folder.
        registeredFiles().insert(path);
    }
}

void TypingFonts::ensureRegistered() {
    // The initializer of a local static runs once even when threads race, and the others wait
    // until it is done, so no caller goes on before the files were tried.
    static const bool registered = [] {
        registerBundledFonts();
        return true;
    }();
    Q_UNUSED(registered);
}

QFont TypingFonts::font(const std::optional<std::string>& fontName, double pixelSize) {
    if (fontName) {
        ensureRegistered();
        for (const Face& face : faces) {
            if (*fontName == face.fontName) {
                QFont font(QString::fromUtf8(face.family));
                font.setWeight(face.weight);
                font.setItalic(face.italic);
                // Qt rejects a pixel size of zero or less, hence the floor: 17.6 gives 18, and 0.3
                // rounds to 0 and becomes 1.
                font.setPixelSize(std::max(1, qRound(pixelSize)));
                return font;
            }
        }
    }
    QFont body = TextStyles::font(TextRole::body);
    body.setPixelSize(std::max(1, qRound(pixelSize)));
    return body;
}

QFont TypingFonts::font(const QString& fontName, double pixelSize) {
    // An empty name must become nullopt, since an empty string would count as a name and trigger
    // the registration before it failed to match.
    return font(fontName.isEmpty() ? std::nullopt : std::optional<std::string>(fontName.toStdString()),
                pixelSize);
}

QFont TypingFonts::fontFor(const QVariant& fontName, double pixelSize) const {
    return font(fontName.isNull() ? QString() : fontName.toString(), pixelSize);
}

QList<TypingFontValue> TypingFonts::catalog(const QString& languageCode) const {
    ensureRegistered();
    QList<TypingFontValue> fonts;
    for (const TypingFont& font : TypingFont::catalog(languageCode.toStdString())) {
        // An entry without a stored name shows the translated "System" and carries null, which
        // fontFor turns back into the body font.
        fonts.append({font.fontName ? QString::fromStdString(font.name) : tr("System"),
                      font.fontName ? QVariant(QString::fromStdString(*font.fontName))
                                    : QVariant::fromValue(nullptr)});
    }
    return fonts;
}

} // namespace keystrel
