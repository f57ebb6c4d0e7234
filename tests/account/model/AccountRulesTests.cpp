#include "app/account/model/AccountState.h"
#include "app/account/model/AuthFlowRules.h"
#include "app/account/model/DisplayNameRules.h"
#include "app/account/model/GuestNaming.h"
#include "app/account/model/PictureAddress.h"
#include "app/account/model/TelemetryUser.h"

#include <gtest/gtest.h>

namespace keystrel {
namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

TEST(DisplayNameRules, CountsCharactersAsPeopleSeeThemAfterTrimming) {
    const std::vector<std::pair<std::string, std::optional<DisplayNameProblem>>> cases{
        {"", DisplayNameProblem::required},
        {" \t\u3000 ", DisplayNameProblem::required},
        {"  ab \t", DisplayNameProblem::tooShort},
        {"abc", std::nullopt},
        // Three characters, each a letter with a combining accent, or one emoji made of several scalars.
        {"e\u0301e\u0301e\u0301", std::nullopt},
        {"\U0001F469\u200D\U0001F469\u200D\U0001F467x", DisplayNameProblem::tooShort},
        {repeated("a", 50), std::nullopt},
        {repeated("a", 51), DisplayNameProblem::tooLong},
        {repeated("\u00E9", 50), std::nullopt},
        // A line break is no space: it counts.
        {"ab\n", std::nullopt},
    };
    for (const auto& [name, problem] : cases) {
        EXPECT_EQ(displayNameProblem(name), problem) << name;
    }
}

TEST(AuthFlowRules, ChecksEachStepsFieldsOnly) {
    using enum AuthProblem;
    struct Case {
        AuthStep step;
        AuthInputs inputs;
        AuthProblems problems;
    };
    const std::vector<Case> cases{
        // Sign-in checks presence only.
        {AuthStep::signIn, {"no at sign", "x", "", "", ""}, {}},
        {AuthStep::signIn,
         {" \t", "", "", "", ""},
         {{AuthField::email, emailRequired}, {AuthField::password, passwordRequired}}},
        {AuthStep::registration,
         {"@example.com", "abc", "", "Ada", ""},
         {{AuthField::email, invalidEmail}, {AuthField::password, passwordTooShort}}},
        {AuthStep::registration,
         {"ada@", "abcd", "", "", ""},
         {{AuthField::email, invalidEmail}, {AuthField::displayName, displayNameRequired}}},
        {AuthStep::registration,
         {"a@b@c", " pw ", "", "  Ad  ", ""},
         {{AuthField::email, invalidEmail}, {AuthField::displayName, displayNameTooShort}}},
        {AuthStep::registration, {" ada@example.com ", "    ", "", "Ada", ""}, {}},
        {AuthStep::forgotPassword, {"", "", "", "", ""}, {{AuthField::email, emailRequired}}},
        {AuthStep::resetPassword, {"", "pass", "pass", "", " a1B2c3\t"}, {}},
        {AuthStep::resetPassword,
         {"", "pass", "pass", "", "12345"},
         {{AuthField::resetCode, resetCodeLength}}},
        {AuthStep::resetPassword,
         {"", "pass", "pass", "", "1234567"},
         {{AuthField::resetCode, resetCodeLength}}},
        {AuthStep::resetPassword,
         {"", "pass", "Pass", "", "123456"},
         {{AuthField::confirmPassword, passwordsDiffer}}},
        {AuthStep::resetPassword,
         {"", "", "", "", " "},
         {{AuthField::resetCode, resetCodeRequired}, {AuthField::password, passwordRequired}}},
        {AuthStep::profilePicture, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(authProblems(c.step, c.inputs), c.problems)
            << stepName(c.step) << " " << c.inputs.email << "/" << c.inputs.password;
    }
}

TEST(AuthFlowRules, TakesAnyAddressWithOneInnerAtSign) {
    for (const char* address : {"a@b", "ada@example.com", "x y@z"}) {
        EXPECT_TRUE(isPlausibleEmail(address)) << address;
    }
    for (const char* address : {"", "@", "@b", "a@", "a@b@c", "ab"}) {
        EXPECT_FALSE(isPlausibleEmail(address)) << address;
    }
}

TEST(AuthFlowRules, FocusesTheTopmostFieldOfEveryForm) {
    using enum AuthProblem;
    EXPECT_EQ(
        firstFieldWithProblem({{AuthField::password, passwordRequired}, {AuthField::email, emailRequired}}),
        AuthField::email);
    EXPECT_EQ(firstFieldWithProblem(
                  {{AuthField::email, invalidEmail}, {AuthField::displayName, displayNameRequired}}),
              AuthField::displayName);
    EXPECT_EQ(firstFieldWithProblem(
                  {{AuthField::confirmPassword, passwordsDiffer}, {AuthField::resetCode, resetCodeLength}}),
              AuthField::resetCode);
    EXPECT_EQ(firstFieldWithProblem({}), std::nullopt);
    for (const auto step : {AuthStep::signIn, AuthStep::registration, AuthStep::forgotPassword,
                            AuthStep::resetPassword, AuthStep::profilePicture}) {
        EXPECT_EQ(stepNamed(stepName(step)), step);
    }
    EXPECT_EQ(stepName(AuthStep::registration), "register");
    EXPECT_EQ(stepNamed("signUp"), std::nullopt);
}

Account account(bool isGuest, bool isOnServer, bool needsSignIn) {
    Account made;
    made.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    made.deviceId = "device-secret";
    made.email = "ada@example.com";
    made.country = "gb";
    made.isGuest = isGuest;
    made.isOnServer = isOnServer;
    made.needsSignIn = needsSignIn;
    return made;
}

TEST(AccountState, ReadsTheEndedSessionBeforeTheGuest) {
    struct Case {
        std::optional<Account> account;
        AccountState state;
        bool showsAsGuest;
    };
    const std::vector<Case> cases{
        {std::nullopt, AccountState::noAccount, true},
        {account(true, false, false), AccountState::guest, true},
        {account(true, true, false), AccountState::guest, true},
        {account(true, true, true), AccountState::sessionEnded, true},
        {account(false, true, true), AccountState::sessionEnded, false},
        {account(false, true, false), AccountState::signedIn, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(accountState(c.account), c.state);
        EXPECT_EQ(showsAsGuest(c.account), c.showsAsGuest);
    }
}

TEST(TelemetryUser, NamesTheAccountButNeverItsDeviceId) {
    const Uuid local = *Uuid::parse("2C3D4E5F-6A7B-4C8D-9E0F-112233445566");
    EXPECT_EQ(telemetryUser(std::nullopt, local),
              (TelemetryUser{"2c3d4e5f-6a7b-4c8d-9e0f-112233445566", {{"IsGuest", "True"}}}));
    // A guest the service knows is not logged in: only a user on the service is.
    EXPECT_EQ(telemetryUser(account(true, true, false), local),
              (TelemetryUser{"6f9619ff-8b86-d011-b42d-00c04fc964ff",
                             {{"IsGuest", "True"},
                              {"CountryCode", "gb"},
                              {"IsLoggedIn", "False"},
                              {"IsLoginRequired", "False"}}}));
    const auto user = telemetryUser(account(false, true, true), local);
    EXPECT_EQ(user.properties.at("IsLoggedIn"), "True");
    EXPECT_EQ(user.properties.at("IsLoginRequired"), "True");
    EXPECT_FALSE(user.properties.contains("DeviceId"));
}

TEST(PictureAddress, FetchesOnlyWebPicturesAndLoopbackOnesWhenAllowed) {
    struct Case {
        std::optional<std::string> picture;
        bool allowsLoopback;
        bool taken;
    };
    const std::vector<Case> cases{
        {"https://pictures.example/ada.png", false, true},
        {"http://pictures.example/ada.png", true, false},
        {"http://127.0.0.1:8443/pictures/ada.png", false, false},
        {"http://127.0.0.1:8443/pictures/ada.png", true, true},
        {"https://user:secret@pictures.example/ada.png", false, false},
        {"file:///etc/passwd", true, false},
        {"qrc:/keystrel/Icons/xmark.svg", true, false},
        {"/pictures/ada.png", true, false},
        {"", false, false},
        {std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        Account owner = account(false, true, false);
        owner.profilePicture = c.picture;
        EXPECT_EQ(profilePictureAddress(owner, c.allowsLoopback).has_value(), c.taken)
            << c.picture.value_or("none");
    }
    EXPECT_EQ(profilePictureAddress(std::nullopt, true), std::nullopt);
}

TEST(GuestNaming, NamesTheGuestAfterTheComputer) {
    EXPECT_EQ(prettyHostname("STATIC=x\nPRETTY_HOSTNAME=\"Ada's \\\"Laptop\\\"\"\nCHASSIS=laptop\n"),
              "Ada's \"Laptop\"");
    EXPECT_EQ(prettyHostname("PRETTY_HOSTNAME='Desk Top'"), "Desk Top");
    EXPECT_EQ(prettyHostname("PRETTY_HOSTNAME=Plain"), "Plain");
    EXPECT_EQ(prettyHostname("PRETTY_HOSTNAME=\"\"\n"), std::nullopt);
    EXPECT_EQ(prettyHostname("# PRETTY_HOSTNAME=commented\nICON_NAME=computer"), std::nullopt);

    EXPECT_EQ(guestDisplayName("Ada's Laptop", "ada-pc", "Guest"), "Ada's Laptop");
    EXPECT_EQ(guestDisplayName(std::nullopt, "ada-pc", "Guest"), "ada-pc");
    EXPECT_EQ(guestDisplayName(std::nullopt, "LocalHost", "Gast"), "Gast");
    EXPECT_EQ(guestDisplayName(std::nullopt, "", "Guest"), "Guest");

    EXPECT_EQ(guestCountry("gb"), "GB");
    EXPECT_EQ(guestCountry(""), "US");
    EXPECT_EQ(guestCountry("419"), "US");
}

} // namespace
} // namespace keystrel
