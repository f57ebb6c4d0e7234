/*
 * Pins down the fixed texts and choices behind practice: reminder messages, error messages,
 * whether a save is worth repeating, album moments and typing fonts. The functions under test map
 * an input to a result, so the tests call and compare. Reminder messages are addressed by their
 * position in the returned list, so inserting one ahead of an indexed message shifts what these
 * tests look at.
 */
#include "PracticeTestSupport.h"
#include "api/APIError.h"
#include "api/auth/CredentialStoreError.h"
#include "app/practice/model/AlbumMoment.h"
#include "app/practice/model/ErrorMessage.h"
#include "app/practice/model/ReminderCatalog.h"
#include "app/practice/model/SaveFailure.h"
#include "app/practice/model/TypingFont.h"
#include "app/ui/QtTextTranslator.h"
#include "data/db/DatabaseError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace keystrel {
namespace {

TEST(ReminderCatalogTest, StreaksOfTwoOrMoreAddFiveMessages) {
    EXPECT_EQ(ReminderCatalog::messages(40, 1).size(), 17U);
    EXPECT_EQ(ReminderCatalog::messages(40, -3).size(), 17U);
    // Streak messages are appended after the 17 general ones, so they hold indexes 17 to 21 and
    // the general ones keep their places.
    const auto withStreak = ReminderCatalog::messages(40, 2);
    ASSERT_EQ(withStreak.size(), 22U);
    EXPECT_EQ(withStreak[17].body, "You're on 2 days. Even 2 minutes keeps your streak alive.");
    EXPECT_EQ(withStreak[18].body, "Your next streak milestone is 3 days. You're close.");
}

TEST(ReminderCatalogTest, FillsTheSpeedAndItsTargets) {
    const auto messages = ReminderCatalog::messages(0, 0);
    EXPECT_EQ(messages[11].body, "Your practice WPM is 0. Can you reach 2 today?");
    EXPECT_EQ(messages[14].body, "Practice WPM: 0. Today's soft target: 1.");
    // The largest speed has no room above it, so the target stays at that speed instead of
    // overflowing.
    EXPECT_EQ(ReminderCatalog::messages(INT64_MAX, 0)[14].body,
              "Practice WPM: 9223372036854775807. Today's soft target: 9223372036854775807.");
}

TEST(ReminderCatalogTest, FillsTheNumbersIntoTheTranslatedTexts) {
    testing::ensureGuiApplication();
    const testing::InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.loaded);
    const auto messages = ReminderCatalog::messages(40, 3, qtTextTranslator());
    EXPECT_EQ(messages[11],
              (ReminderCatalog::Message{"Präzisionslauf",
                                        "Dein Übungstempo liegt bei 40 WpM. Schaffst du heute 42?"}));
    EXPECT_EQ(messages[19].body,
              "Du hast eine Serie von 3 Tagen! Halte sie mit einem kurzen Rennen am Leben.");
}

TEST(ErrorMessageTest, TellsATimeOutFromAMissingConnectionFromALockedKeyringFromAnythingElse) {
    // Takes the error by its own type, because make_exception_ptr stores a copy of the static type
    // and a base-class parameter would slice it.
    const auto message = [](auto error) { return errorMessage(std::make_exception_ptr(error)); };
    EXPECT_EQ(message(APIError::offline(true)), "The request timed out. Please try again.");
    EXPECT_EQ(message(APIError::offline()),
              "Unable to connect to the server. Please check your internet connection and try again.");
    const std::string locked =
        "Your keyring is locked. Unlock it from your desktop (its passwords and keys), then try again.";
    // An unavailable keyring and a missing one get the same advice; another store failure gets the
    // general text, though it comes from the same exception class.
    EXPECT_EQ(message(CredentialStoreError(CredentialStoreError::Kind::unavailable, "locked")), locked);
    EXPECT_EQ(message(CredentialStoreError(CredentialStoreError::Kind::noKeyring, "gone")), locked);
    EXPECT_EQ(message(CredentialStoreError(CredentialStoreError::Kind::failed, "disk full")),
              "An unexpected error occurred while preparing the race. Please try again.");
    EXPECT_EQ(message(APIError::unauthorized()),
              "An unexpected error occurred while preparing the race. Please try again.");
    EXPECT_EQ(message(std::runtime_error("disk")),
              "An unexpected error occurred while preparing the race. Please try again.");
}

TEST(SaveFailureTest, OnlyARefusedValueCannotBeSavedByTryingAgain) {
    // A full database or a lost write may pass, so trying again can help; an invalid argument
    // would be refused the same way the next time.
    EXPECT_TRUE(
        canSaveSucceedAgain(std::make_exception_ptr(DatabaseError(DatabaseError::Kind::sqlite, "full", 13))));
    EXPECT_TRUE(canSaveSucceedAgain(std::make_exception_ptr(std::runtime_error("lost"))));
    EXPECT_FALSE(canSaveSucceedAgain(std::make_exception_ptr(std::invalid_argument("NaN word speed"))));
}

TEST(AlbumMomentTest, CompletionWinsOverTheMilestone) {
    AlbumAttemptOutcome outcome;
    outcome.step.runId = Uuid::random();
    outcome.albumTitle = "Home Row";
    const Uuid album = Uuid::random();
    // Neither flag set gives no moment. The flags are set one after the other on the same outcome,
    // so at the last check both are true and completion is the one chosen.
    EXPECT_EQ(AlbumMoment::fromOutcome(album, outcome), std::nullopt);
    outcome.reachedMilestone = true;
    EXPECT_EQ(AlbumMoment::fromOutcome(album, outcome),
              (AlbumMoment{album, outcome.step.runId, "Home Row", AlbumMoment::Kind::milestone, 10}));
    outcome.completedAlbum = true;
    EXPECT_EQ(AlbumMoment::fromOutcome(album, outcome)->kind, AlbumMoment::Kind::completed);
}

TEST(TypingFontTest, CatalogueDependsOnTheExactLanguageCode) {
    const auto& german = TypingFont::catalog("de");
    ASSERT_EQ(german.size(), 12U);
    EXPECT_EQ(german.front(), (TypingFont{"System", std::nullopt}));
    EXPECT_EQ(german.back().name, "Martel");
    EXPECT_EQ(TypingFont::catalog("ar")[6], (TypingFont{"Marhey", "Marhey-Light"}));
    // An unknown code gets a list of five, and so do EN and en-US: neither letter case nor region
    // is normalised.
    EXPECT_EQ(TypingFont::catalog("xx").size(), 5U);
    EXPECT_EQ(TypingFont::catalog("EN").size(), 5U);
    EXPECT_EQ(TypingFont::catalog("en-US").size(), 5U);
}

TEST(TypingFontTest, OffersAbsentAndListedNamesOnly) {
    EXPECT_TRUE(TypingFont::isOffered("Almarai-Regular", "ar"));
    EXPECT_FALSE(TypingFont::isOffered("Almarai-Regular", "en"));
    // An absent name is what the System entry carries, so it is accepted for an unlisted language
    // too.
    EXPECT_TRUE(TypingFont::isOffered(std::nullopt, "xx"));
    EXPECT_TRUE(TypingFont::isOffered("Arial", "xx"));
    EXPECT_FALSE(TypingFont::isOffered("", "en"));
    EXPECT_EQ(bundledFontFiles().size(), 26U);
    for (const auto& font : TypingFont::catalog("ar")) {
        // Names with a space, Arial and Verdana are passed over, so they need no bundled file
        // here; the remaining names must match a bundled one exactly.
        if (font.fontName && font.fontName->find(' ') == std::string::npos && *font.fontName != "Arial" &&
            *font.fontName != "Verdana") {
            EXPECT_NE(std::find(bundledFontFiles().begin(), bundledFontFiles().end(), *font.fontName),
                      bundledFontFiles().end())
                << *font.fontName;
        }
    }
}

} // namespace
} // namespace keystrel
