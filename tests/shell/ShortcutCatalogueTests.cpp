/*
 * Checks that the shortcuts shown to the user follow the interface language while the sequences
 * used for binding do not. Each language installs its catalogue for one pass of the loop, reads
 * the texts and removes it again.
 */
#include "ShellTestSupport.h"
#include "app/shell/shortcuts/ShortcutCatalogue.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

// The shell's catalogue of a language, installed while the object lives.
class ShellCatalogue {
public:
    explicit ShellCatalogue(const QString& code) {
        // The application object comes first, since a translator is installed on it.
        testing::ensureGuiApplication();
        loaded_ =
            translator_.load(QStringLiteral("keystrel_") + code, QStringLiteral(KEYSTREL_SHELL_CATALOGUES));
        QCoreApplication::installTranslator(&translator_);
    }
    // Runs before `translator_` is destroyed, so the application never keeps a translator that is
    // gone.
    ~ShellCatalogue() { QCoreApplication::removeTranslator(&translator_); }
    [[nodiscard]] bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The desktop's names of the modifiers are shown; the key bindings stay as Qt reads them.
TEST(ShortcutCatalogue, ShowsTheKeysAsTheInterfaceLanguageNamesThemAndBindsThemUnchanged) {
    struct Case {
        const char* code;
        const char* newText;
        const char* switchMode;
    };
    // German changes both modifiers and Spanish only Shift, while English and Arabic keep the same
    // text.
    for (const Case& language :
         {Case{"en", "Ctrl+N", "Ctrl+Shift+M"}, Case{"de", "Strg+N", "Strg+Umschalt+M"},
          Case{"es", "Ctrl+N", "Ctrl+Mayús+M"}, Case{"ar", "Ctrl+N", "Ctrl+Shift+M"}}) {
        const ShellCatalogue catalogue(QString::fromLatin1(language.code));
        ASSERT_TRUE(catalogue.loaded()) << language.code;
        EXPECT_EQ(ShortcutCatalogue::displayText(QStringLiteral("newText")),
                  QString::fromUtf8(language.newText))
            << language.code;
        EXPECT_EQ(ShortcutCatalogue::displayText(QStringLiteral("switchMode")),
                  QString::fromUtf8(language.switchMode))
            << language.code;
        // Stays "Ctrl+Shift+M" even where German displays "Strg+Umschalt+M".
        EXPECT_EQ(ShortcutCatalogue::sequence(QStringLiteral("switchMode")), QStringLiteral("Ctrl+Shift+M"));
        // The first row is newText, so the list must show the same text as the direct lookup.
        const auto firstRow =
            ShortcutCatalogue::sections().front().value<ShortcutSection>().rows.front().value<ShortcutRow>();
        EXPECT_EQ(firstRow.keys, QString::fromUtf8(language.newText));
    }
    // An unknown name gives an empty text, not an error.
    EXPECT_EQ(ShortcutCatalogue::displayText(QStringLiteral("noSuchShortcut")), QString());
}

} // namespace
} // namespace keystrel
