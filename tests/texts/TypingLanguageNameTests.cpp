/*
 * Checks that a language's name is looked up from its code in the locale of the interface, with
 * the stored name as the fallback, and that its JSON form can be read back.
 */
#include "texts/TypingLanguage.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(TypingLanguageNameTest, NamesTheLanguageInTheInterfaceLocale) {
    const TypingLanguage spanish{"es", "Español"};
    EXPECT_EQ(spanish.localizedName("en"), "Spanish");
    EXPECT_EQ(spanish.localizedName("de"), "Spanisch");
    // French writes language names in lower case; the picker capitalises the first letter.
    EXPECT_EQ(spanish.localizedName("fr"), "espagnol");
    EXPECT_EQ(spanish.displayName("fr"), "Espagnol");
    // The region is left out: "pt-BR" gives plain "Portuguese".
    EXPECT_EQ((TypingLanguage{"pt-BR", "Português"}).localizedName("en"), "Portuguese");
}

TEST(TypingLanguageNameTest, FallsBackToTheStoredNameForACodeIcuEchoes) {
    // ICU has no name for this code and returns the code itself, which must not reach the user as
    // a name.
    const TypingLanguage unknown{"qx", "qaxish"};
    EXPECT_EQ(unknown.localizedName("en"), "qaxish");
    EXPECT_EQ(unknown.displayName("en"), "Qaxish");
    EXPECT_EQ((TypingLanguage{"", "none"}).displayName("en"), "None");
}

TEST(TypingLanguageNameTest, WritesTheJsonFormItReads) {
    const TypingLanguage german{"de", "Deutsch"};
    EXPECT_EQ(TypingLanguage::fromJson(german.toJson()), german);
}

} // namespace
} // namespace keystrel
