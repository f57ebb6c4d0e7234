/*
 * Checks that each font name on offer is drawn in the intended face and size, and that a missing
 * font file is reported. The bundled fonts are registered once for the suite, because a name can
 * only be matched to a face Qt already knows. One test swaps Qt's message handler for a function
 * that collects the font messages in a shared list, so it has to clear that list first and put the
 * old handler back.
 */
#include "PracticeTestSupport.h"
#include "app/practice/model/TypingFont.h"
#include "app/practice/session/TypingFonts.h"
#include "app/ui/TextStyles.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

namespace keystrel::testing {
namespace {

// Global because Qt takes the handler as a plain function pointer, which cannot capture a local
// list.
std::vector<QString> fontLog;

void captureFontLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    // Messages of other categories are dropped, so unrelated Qt output cannot upset the
    // comparison.
    if (QLatin1String(context.category) == QLatin1String("fonts")) {
        fontLog.push_back(message);
    }
}

class TypingFontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Qt's font functions need the application object, so it comes before the registration.
        ensureGuiApplication();
        TypingFonts::registerBundledFonts();
    }
};

// Links a stored font name with the face it must be drawn in. The two can differ: "Courier New" is
// drawn in Liberation Mono.
struct ExpectedFace {
    const char* fontName;
    const char* family;
    int weight;
};

TEST_F(TypingFontsTest, EveryOfferedFontNameDrawsInItsOwnFace) {
    const std::vector<ExpectedFace> faces{
        {"Courier New", "Liberation Mono", QFont::Normal},
        {"Times New Roman", "Liberation Serif", QFont::Normal},
        {"Arial", "Liberation Sans", QFont::Normal},
        {"Verdana", "Atkinson Hyperlegible", QFont::Normal},
        {"ComicRelief-Regular", "Comic Relief", QFont::Normal},
        {"Sansation-Regular", "Sansation", QFont::Normal},
        {"Aldrich-Regular", "Aldrich", QFont::Normal},
        {"ComicNeue-Regular", "Comic Neue", QFont::Normal},
        {"Chango-Regular", "Chango", QFont::Normal},
        {"Sniglet-Regular", "Sniglet", QFont::Normal},
        {"Martel-Regular", "Martel", QFont::Normal},
        {"Almarai-Regular", "Almarai", QFont::Normal},
        {"Marhey-Light", "Marhey Light", QFont::Light},
        {"PlaypenSansArabic-Regular", "Playpen Sans Arabic", QFont::Normal},
        {"Mada-Regular", "Mada", QFont::Normal},
        {"Fustat-Regular", "Fustat", QFont::Normal},
        {"Changa-Regular", "Changa", QFont::Normal},
        {"Mirza-Regular", "Mirza", QFont::Normal},
    };
    size_t offered = 0;
    for (const char* language : {"en", "ar"}) {
        for (const auto& font : TypingFont::catalog(language)) {
            // The system font's entry has no name and so no row in the table; it is checked after
            // the loop.
            if (!font.fontName) {
                continue;
            }
            const auto expected = std::find_if(faces.begin(), faces.end(), [&](const auto& face) {
                return *font.fontName == face.fontName;
            });
            // Stops before the end iterator is read. A font added to the catalogue fails here
            // until it gets a row above.
            ASSERT_NE(expected, faces.end()) << *font.fontName;
            // QFontInfo describes the font Qt really matched, not the one asked for, so a silent
            // substitute shows up.
            const QFontInfo info(TypingFonts::font(font.fontName, 29));
            EXPECT_EQ(info.family(), expected->family) << *font.fontName;
            EXPECT_EQ(info.weight(), expected->weight) << *font.fontName;
            EXPECT_EQ(info.pixelSize(), 29) << *font.fontName;
            ++offered;
        }
    }
    // 22 named entries against 18 rows, as some names are offered in both languages. The total
    // also keeps the test from passing over an empty catalogue.
    EXPECT_EQ(offered, 4U + 7 + 7 + 4);
    EXPECT_EQ(QFontInfo(TypingFonts::font(std::nullopt, 20)).family(),
              QFontInfo(TextStyles::font(TextRole::body)).family());
}

TEST_F(TypingFontsTest, RegistersEachFileOnceAndTellsOfAMissingOne) {
    QTemporaryDir folder;
    for (const auto name : bundledFontFiles()) {
        // Leaves exactly one bundled file out of the folder.
        if (name != "Mada-Regular") {
            const QString base = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())) + ".ttf";
            ASSERT_TRUE(QFile::copy(":/keystrel/typing-fonts/" + base, folder.filePath(base)));
        }
    }
    fontLog.clear();
    const auto previous = qInstallMessageHandler(captureFontLog);
    // The two calls on the folder each report the missing file, which gives the two messages
    // expected below. The third uses the app's own files and adds none.
    TypingFonts::registerBundledFonts(folder.path());
    TypingFonts::registerBundledFonts(folder.path());
    TypingFonts::registerBundledFonts();
    qInstallMessageHandler(previous);
    EXPECT_EQ(fontLog, (std::vector<QString>{"Mada-Regular.ttf is missing from the app",
                                             "Mada-Regular.ttf is missing from the app"}));
}

TEST_F(TypingFontsTest, TheQmlCatalogueNamesTheSystemFontWithoutAFontName) {
    // No engine is passed that could take ownership, so the test deletes the object itself.
    const auto* fonts = TypingFonts::create(nullptr, nullptr);
    const auto arabic = fonts->catalog(QStringLiteral("ar"));
    // The system entry at index 0 and 11 named fonts.
    ASSERT_EQ(arabic.size(), 12);
    EXPECT_EQ(arabic[0].name, "System");
    EXPECT_TRUE(arabic[0].fontName.isNull());
    EXPECT_EQ(arabic[6].fontName, "Marhey-Light");
    // A null from QML stands for the system font, and the size asked for still applies.
    EXPECT_EQ(fonts->fontFor(QVariant::fromValue(nullptr), 13).pixelSize(), 13);
    delete fonts;
}

} // namespace
} // namespace keystrel::testing
