/*
 * Checks that every custom text issue has a catalogued message, and that messages follow the
 * translator installed at the moment they are asked for.
 */
#include "app/texts/library/CustomTextMessages.h"
#include "practice/PracticeTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <gtest/gtest.h>

namespace keystrel::testing {
namespace {

TEST(CustomTextMessages, HoldEveryIssuesMessageAndReadInTheInterfaceLanguage) {
    ensureGuiApplication();
    const auto catalogued = cataloguedCustomTextMessages();
    // The loop relies on the issues being numbered from zero without gaps and on invalidContent
    // being the last; an issue added after it would not be covered.
    for (int issue = 0; issue <= static_cast<int>(CustomTextIssue::invalidContent); ++issue) {
        const auto key = messageKey(static_cast<CustomTextIssue>(issue));
        EXPECT_TRUE(std::ranges::any_of(catalogued, [&](const char* message) { return key == message; }))
            << key;
    }

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/texts_de.qm")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(message(CustomTextIssue::titleRequired, customTextMessages()), "Ein Titel ist erforderlich.");
    EXPECT_EQ(message(CustomTextIssue::contentTooLong, customTextMessages()),
              "Der Text darf höchstens 5.000 Zeichen lang sein.");
    // A translator applies to the whole application, so it is removed before the English check and
    // before other tests run.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(message(CustomTextIssue::titleRequired, customTextMessages()), "Title is required.");
}

} // namespace
} // namespace keystrel::testing
