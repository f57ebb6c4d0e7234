/*
 * Checks which text a settings row shows after a failed change. changeProblem gets the caught
 * error together with the row's offline text and its fallback, and the table pairs kinds of error
 * with the text expected. The row's offline text comes first for an offline error, other API
 * errors speak for themselves where they have words, and the fallback covers the rest.
 */
#include "api/APIError.h"
#include "app/settings/rows/ChangeProblem.h"
#include "core/Cancelled.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(ChangeProblem, TellsOfflineApartAndElseShowsTheErrorsOwnWordsOrTheRowsFallback) {
    const QString offline = QStringLiteral("Internet required to change visibility settings");
    const QString fallback = QStringLiteral("The setting could not be changed. Try again.");
    struct Case {
        std::exception_ptr error;
        QString offlineProblem;
        QString expected;
    };
    // A server error shows its message first, so "other" loses to it, then an entry of its list,
    // and with both empty the fallback. Markup in a message is passed through unchanged. The text
    // "disk full" belongs to no API error and is not shown.
    const Case cases[] = {
        {std::make_exception_ptr(APIError::offline()), offline, offline},
        {std::make_exception_ptr(APIError::offline(true)), offline, offline},
        // A row without an offline text of its own shows the error's.
        {std::make_exception_ptr(APIError::offline()),
         {},
         QStringLiteral("You seem to be offline. Check your connection and try again.")},
        {std::make_exception_ptr(APIError::server(400, "Name <b>taken</b>", {"other"})), offline,
         QStringLiteral("Name <b>taken</b>")},
        {std::make_exception_ptr(APIError::server(400, "", {"The name is taken."})), offline,
         QStringLiteral("The name is taken.")},
        {std::make_exception_ptr(APIError::server(400, "", {})), offline, fallback},
        {std::make_exception_ptr(APIError::invalidResponse(200)), offline,
         QStringLiteral("Something went wrong on our side. Please try again.")},
        {std::make_exception_ptr(APIError::unauthorized()), offline, QStringLiteral("Please sign in again.")},
        {std::make_exception_ptr(APIError::notSignedIn()), offline, QStringLiteral("Please sign in again.")},
        {std::make_exception_ptr(std::runtime_error("disk full")), offline, fallback},
        {std::make_exception_ptr(Cancelled()), offline, fallback},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(changeProblem(test.error, test.offlineProblem, fallback), test.expected)
            << test.expected.toStdString();
    }
}

} // namespace
} // namespace keystrel
