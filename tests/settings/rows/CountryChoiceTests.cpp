/*
 * Checks the country row against a scripted account service: a new choice is sent, the row locks
 * while the save runs, and the shown country follows the stored account, not the click.
 */
#include "account/session/AccountTestSupport.h"
#include "app/settings/rows/CountryChoice.h"

namespace keystrel {
namespace {

using namespace testing;

constexpr auto countryPath = "api/v1/usersprofile/country";

class CountryChoiceTest : public AccountFixture {
protected:
    void SetUp() override {
        startAndWait();
        choice.setAccount(&model());
    }

    void waitForSave() {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(runEventsUntil([&] { return !choice.isSaving(); }));
    }

    CountryChoice choice;
};

TEST_F(CountryChoiceTest, TheSameCountrySendsNothingAndAnotherOneIsStored) {
    ASSERT_EQ(choice.selection(), "gb") << "the stored country in lower case";
    choice.choose(QStringLiteral("gb"));
    EXPECT_FALSE(choice.isSaving());
    EXPECT_EQ(count(countryPath), 0U);

    choice.choose(QStringLiteral("de"));
    EXPECT_TRUE(choice.isSaving());
    EXPECT_TRUE(choice.isLocked());
    EXPECT_EQ(choice.selection(), "gb") << "the stored account's until the answer";
    // Dropped because a save is running: one request is counted, and "de" is what ends up stored.
    choice.choose(QStringLiteral("fr"));
    waitForSave();
    EXPECT_EQ(count(countryPath), 1U);
    EXPECT_EQ(choice.selection(), "de");
    EXPECT_FALSE(choice.isLocked());
}

TEST_F(CountryChoiceTest, AFailureKeepsTheOldCountryWithItsTextUntilTheNextChoice) {
    service.script(countryPath, Fault::droppedConnection());
    choice.choose(QStringLiteral("de"));
    waitForSave();
    EXPECT_EQ(choice.selection(), "gb");
    EXPECT_EQ(choice.problem(), "You seem to be offline. Check your connection and try again.");
    // An empty message gives the row nothing to show, so its own fallback text appears.
    service.script(countryPath, Fault::answer(400, R"({"errorMessage": ""})"));
    choice.choose(QStringLiteral("de"));
    // The old problem goes as the new attempt starts, before any answer.
    EXPECT_TRUE(choice.problem().isEmpty());
    waitForSave();
    EXPECT_EQ(choice.problem(), "The country could not be changed. Try again.");
}

} // namespace
} // namespace keystrel
