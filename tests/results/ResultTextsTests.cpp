/*
 * Pins the exact strings shown for numbers, percentages, clocks and word lists. The number cases
 * set the default locale first and then call ResultTexts, which picks digits, separators and
 * percent sign from it. That locale is shared by the whole process, so the fixture restores it
 * after each test. The word list cases pass their separator in and check which punctuation and
 * repeats are dropped.
 */
#include "DrillLengths.h"
#include "ResultTexts.h"
#include "support/QmlValues.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>

using namespace keystrel;

namespace {

// The views' texts follow the default locale; each case sets it and puts it back.
class ResultTextsTest : public ::testing::Test {
protected:
    // Without this, the Arabic locale of one test would still be in force for the tests that run
    // after it.
    void TearDown() override { QLocale::setDefault(before); }
    // A default-constructed QLocale takes the default locale of that moment. The fixture is built
    // anew before each test body, so this holds the value from before the test changed it.
    QLocale before;
};

} // namespace

TEST_F(ResultTextsTest, WritesEnglishFiguresWithGroupingAndIcuPercentages) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ResultTexts::integerText(1234), QStringLiteral("1,234"));
    EXPECT_EQ(ResultTexts::accuracyText(97.5F), QStringLiteral("97.50%"));
    EXPECT_EQ(ResultTexts::percentText(0.67, 0), QStringLiteral("67%"));
    EXPECT_EQ(ResultTexts::secondsText(25'000'000), QStringLiteral("2.5"));
    // 655,000,000 ticks are 65.5 seconds, which is one minute and 5.50 seconds at two decimals.
    EXPECT_EQ(ResultTexts::clockText(655'000'000, 2, QStringLiteral("0.00"), false),
              QStringLiteral("01:05.50"));
    EXPECT_EQ(ResultTexts::minutesSecondsText(750'000'000), QStringLiteral("01:15"));
    EXPECT_EQ(ResultTexts::timingSpokenText(2), QStringLiteral("faster than last time"));
    // A code without a timing of its own reads as no time.
    EXPECT_EQ(ResultTexts::timingSpokenText(9), QStringLiteral("no time"));
}

TEST_F(ResultTextsTest, WritesArabicIndicDigitsInClocksAndPercentages) {
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // Minus 12,340,000 ticks are minus 1.234 seconds. The sign stands before the padded seconds,
    // and no minutes are written.
    EXPECT_EQ(ResultTexts::clockText(-12'340'000, 3, QStringLiteral("0.00"), true),
              QStringLiteral("-٠١٫٢٣٤"));
    // Zero ticks show the given zero text, with its digits and decimal point put into the locale's
    // form.
    EXPECT_EQ(ResultTexts::clockText(0, 2, QStringLiteral("0.00"), false), QStringLiteral("٠٫٠٠"));
    EXPECT_EQ(ResultTexts::minutesSecondsText(750'000'000), QStringLiteral("٠١:١٥"));
    // An invisible Arabic letter mark follows the percent sign in the expected text. Retyping the
    // string without it breaks the comparison.
    EXPECT_EQ(ResultTexts::accuracyText(96.6667F), QStringLiteral("٩٦٫٦٧٪؜"));
    EXPECT_EQ(ResultTexts::secondsText(12'000'000), QStringLiteral("١٫٢"));
    EXPECT_EQ(ResultTexts::integerText(12345), QStringLiteral("١٢٬٣٤٥"));
    const std::unique_ptr<DrillLengths> lengths(DrillLengths::create(nullptr, nullptr));
    // Only the number follows the locale here; the words around it stay English.
    EXPECT_EQ(keystrel::testing::readAsQML(lengths->options().front(), "title").toString(),
              QStringLiteral("Short (١٠ times)"));
}

TEST_F(ResultTextsTest, ListsWordsWithoutTheirOwnPunctuation) {
    // Punctuation is cut from the ends of a word, while the apostrophe inside don't stays. Words
    // with nothing left are dropped. Repeats are found after the cut and without regard to case,
    // and the first spelling is kept, so The, fox and the, give The, fox.
    const struct {
        QStringList words;
        QString separator;
        QString list;
    } cases[] = {
        {{QStringLiteral("warten,"), QStringLiteral("für")},
         QStringLiteral(", "),
         QStringLiteral("warten, für")},
        {{QStringLiteral("¿Qué"), QStringLiteral("hora?"), QStringLiteral("don't")},
         QStringLiteral(", "),
         QStringLiteral("Qué, hora, don't")},
        {{QStringLiteral("«كلمة»،"), QStringLiteral("نص.")},
         QStringLiteral("، "),
         QStringLiteral("كلمة، نص")},
        {{QStringLiteral("—"), QStringLiteral("(end)."), QStringLiteral("...")},
         QStringLiteral(", "),
         QStringLiteral("end")},
        {{QStringLiteral("—")}, QStringLiteral(", "), QString()},
        {{QStringLiteral("makes"), QStringLiteral("makes.")}, QStringLiteral(", "), QStringLiteral("makes")},
        {{QStringLiteral("The"), QStringLiteral("fox"), QStringLiteral("the,")},
         QStringLiteral(", "),
         QStringLiteral("The, fox")},
    };
    for (const auto& given : cases) {
        EXPECT_EQ(ResultTexts::wordList(given.words, given.separator), given.list)
            << given.words.join(' ').toStdString();
    }
    EXPECT_EQ(ResultTexts::shownWord(QStringLiteral("\"Hallo!\"")), QStringLiteral("Hallo"));
    // A lone dash is shown as it is, whereas wordList leaves it out.
    EXPECT_EQ(ResultTexts::shownWord(QStringLiteral("—")), QStringLiteral("—"));
}
