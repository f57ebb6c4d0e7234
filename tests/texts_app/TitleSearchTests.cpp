/*
 * Checks the two halves of a title search: trimming what the user typed into a query, and looking
 * for that query inside a title.
 */
#include "app/texts/model/TitleSearch.h"
#include "core/Utf16.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

TEST(TitleSearch, TheQueryLosesSpacesAndTabsAtItsEndsButKeepsLineBreaks) {
    struct Case {
        const char* search;
        const char* query;
    };
    // Trimming also takes a no-break space and an ideographic space, leaves inner spaces alone,
    // and turns a search of blanks into an empty query.
    const std::vector<Case> cases{
        {"", ""},
        {" \t ", ""},
        {"  word ", "word"},
        {"\u00a0word\u3000", "word"},
        {"\nword\n", "\nword\n"},
        {" two words ", "two words"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toText(TitleSearch::query(c.search)), c.query) << c.search;
    }
}

TEST(TitleSearch, MatchesIgnoringCaseAndAccentsInTheUsersLocale) {
    struct Case {
        const char* search;
        const char* title;
        bool found;
    };
    // Case and accents are ignored on both sides: "cafe" finds "Café", and "CAFÉ" finds "cafe".
    // The whole query must occur, so "soups" does not find "soup".
    const std::vector<Case> cases{
        {"cafe", "Le Café du Coin", true},
        {"CAFÉ", "le cafe", true},
        {"uber", "Über Mittag", true},
        {"muller", "Brief an Müller", true},
        {"soup", "Lentil soup", true},
        {"soups", "Lentil soup", false},
        {"", "", true},
        {"x", "", false},
        {"مرحبا", "رسالة: مرحبا بكم", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TitleSearch(c.search, "en_US").matches(c.title), c.found) << c.search << " in " << c.title;
    }
}

} // namespace
} // namespace keystrel
