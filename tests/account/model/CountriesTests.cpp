/*
 * Checks the list that countriesNamedIn builds for a locale: the form of its codes, the names in
 * that language and the order of the entries. Two lookups by code serve the tests, one giving the
 * entry and one its index, and the order checks compare indexes within one list.
 */
#include "app/account/model/Countries.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

// The pointer refers into the given vector, so it is good only while that vector lives unchanged;
// a code that is not listed gives null.
const Country* find(const std::vector<Country>& countries, std::string_view code) {
    const auto found = std::ranges::find(countries, code, &Country::code);
    return found == countries.end() ? nullptr : &*found;
}

// A code that is not listed gives countries.size(), one past the last index, rather than an error.
size_t place(const std::vector<Country>& countries, std::string_view code) {
    return static_cast<size_t>(std::ranges::find(countries, code, &Country::code) - countries.begin());
}

TEST(Countries, ListsTwoLetterRegionsByTheirNamesInTheLocale) {
    const auto english = countriesNamedIn("en");
    EXPECT_GT(english.size(), 200U);
    for (const Country& country : english) {
        ASSERT_EQ(country.code.size(), 2U) << country.code;
        EXPECT_TRUE(std::ranges::all_of(country.code, [](char c) { return c >= 'a' && c <= 'z'; }))
            << country.code;
        EXPECT_FALSE(country.name.empty());
    }
    EXPECT_EQ(find(english, "de")->name, "Germany");
    EXPECT_EQ(find(english, "419"), nullptr);

    // German names, in German order: "Ägypten" among the A's, not after "Zypern" as its bytes would sort.
    const auto german = countriesNamedIn("de");
    EXPECT_EQ(find(german, "de")->name, "Deutschland");
    EXPECT_EQ(find(german, "eg")->name, "Ägypten");
    EXPECT_LT(place(german, "eg"), place(german, "al")) << "Ägypten before Albanien";
    EXPECT_LT(place(german, "al"), place(german, "cy"));
    EXPECT_LT(place(english, "af"), place(english, "ax")) << "Afghanistan before Åland Islands";
    EXPECT_LT(place(english, "ax"), place(english, "al")) << "Åland Islands before Albania";
}

} // namespace
} // namespace keystrel
