#include "app/home/screen/HomeTexts.h"
#include "practice/PracticeTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace keystrel::testing {
namespace {

// The home page's texts through the application's translator, in a language whose plural form for one is
// not its first.
TEST(HomeTexts, TextsForOneCountAndCountedTextsAreBothTranslated) {
    ensureGuiApplication();
    QTranslator arabic;
    ASSERT_TRUE(arabic.load(QStringLiteral(":/i18n/home_ar.qm")));
    QCoreApplication::installTranslator(&arabic);
    const HomeLocale locale = interfaceHomeLocale();
    EXPECT_EQ(locale.text("1 practice in the last year", 1), "تدريب واحد في العام الماضي");
    EXPECT_EQ(locale.text("1 run", 1), QCoreApplication::translate("Home", "1 run").toStdString());
    EXPECT_NE(locale.text("1 run", 1), "1 run");
    EXPECT_EQ(locale.text("%@ practices in the last year", 2), "%@ تدريبان في العام الماضي");
    EXPECT_EQ(locale.text("Not a text of the home page", 1), "Not a text of the home page");
    QCoreApplication::removeTranslator(&arabic);
}

// In English a plural text's form for other counts reads as its key, and stays that form.
TEST(HomeTexts, EnglishCountedTextsTakeTheirPluralForm) {
    ensureGuiApplication();
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/home_en.qm")));
    QCoreApplication::installTranslator(&english);
    const HomeLocale locale = interfaceHomeLocale();
    EXPECT_EQ(locale.text("%@ practices in the last year", 4), "%@ practices in the last year");
    EXPECT_EQ(locale.text("%@ practices in the last year", 1), "%@ practice in the last year");
    EXPECT_EQ(locale.text("You last practiced %lld days ago.", 3), "You last practiced %lld days ago.");
    EXPECT_EQ(locale.text("1 practice in the last year", 1), "1 practice in the last year");
    QCoreApplication::removeTranslator(&english);
}

// Every other page writes its figures in the interface language's digits (QLocale's default, which the
// interface language sets), so the home page does too, whatever the desktop's own locale.
TEST(HomeTexts, FiguresFollowTheInterfaceLanguage) {
    ensureGuiApplication();
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));
    const HomeLocale locale = interfaceHomeLocale();
    QLocale::setDefault(before);
    EXPECT_EQ(locale.locale, "ar_EG");
}

} // namespace
} // namespace keystrel::testing
