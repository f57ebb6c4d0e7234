/*
 * Starts the whole application in a scratch home and drives it through its models and its window,
 * whose QML objects are found by object name. Tests that pass false as the second constructor
 * argument go through the real start, with a database file and stored secrets, and replace the
 * shared telemetry at their end. The others pass true, which keeps the app off the disk. What the
 * interface shows follows the models only after events have run, so such checks wait with
 * runEventsUntil(). A ScratchHome is made before each app and therefore outlives it.
 */
#include "KeystrelQmlPlugins.h"
#include "ScratchHome.h"
#include "app/account/session/AccountModel.h"
#include "app/home/screen/HomeModel.h"
#include "app/practice/session/PracticeModel.h"
#include "app/profile/session/CustomizationModel.h"
#include "app/settings/general/AppSettings.h"
#include "app/shell/navigation/AppNavigation.h"
#include "app/shell/start/InstanceClaim.h"
#include "app/shell/start/KeystrelApp.h"
#include "app/shell/toasts/AppToasts.h"
#include "app/support/QSettingsPreferences.h"
#include "app/support/ToastQueue.h"
#include "app/sync/status/SyncStatus.h"
#include "data/AppDatabase.h"
#include "data/unsaved/UnsavedRuns.h"
#include "telemetry/Telemetry.h"
#include "telemetry/TelemetryTestSupport.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

namespace keystrel {
namespace {

using testing::application;
using testing::ScratchHome;

TEST(KeystrelApp, UnderTestEverythingIsBuiltButNothingReachesTheUsersFolders) {
    ScratchHome home;
    {
        // The inner block destroys the app before the folder is looked for, so anything written
        // while closing would be noticed too.
        KeystrelApp app(application(), true, nullptr);
        // Although no file is made, the database does not count as temporary here: that word is
        // kept for the fallback when the file could not be opened.
        EXPECT_FALSE(app.database().isTemporary());
        EXPECT_FALSE(app.navigation().showsWelcomeTour());
        EXPECT_TRUE(app.toasts().queue().visible().empty());
        // The built-in texts are there to practise.
        EXPECT_TRUE(app.database().randomText("en", WordCountRange::any(), std::nullopt).has_value());
        ASSERT_TRUE(app.showMainWindow());
        EXPECT_EQ(app.mainWindow()->objectName(), "practice");
        EXPECT_EQ(app.mainWindow()->width(), 1300);
        // No updater under a test harness, so no "Check for Updates…": the keyboard shortcuts, a divider and
        // About Keystrel.
        QObject* help = app.mainWindow()->findChild<QObject*>(QStringLiteral("helpMenu"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->property("count").toInt(), 3);

        // A relaunch that cannot start a new process leaves this one running and says so.
        app.relaunch(QString::fromStdString((home.scratch.path() / "no-such-program").string()));
        ASSERT_EQ(app.toasts().queue().visible().size(), 1u);
        EXPECT_EQ(app.toasts().queue().visible().front().title, "Keystrel could not restart");
        app.relaunch(QStringLiteral("/bin/true"));
        // A program that does start adds no toast, so the one from the failed attempt is still the
        // only one.
        EXPECT_EQ(app.toasts().queue().visible().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(home.data() / "Keystrel"));
}

TEST(KeystrelApp, AnUnopenableDatabaseGivesTheInMemoryAppAndSaysSo) {
    ScratchHome home;
    // A folder where the database file should be cannot be opened as one.
    std::filesystem::create_directories(home.data() / "Keystrel" / "keystrel.sqlite");
    // With a release feed, Help offers the update check.
    const auto config = home.scratch.path() / "XDG_CONFIG_HOME" / "Keystrel";
    // The configuration folder lies inside the scratch home as well, so the feed address written
    // here never mixes with the user's own settings.
    std::filesystem::create_directories(config);
    std::ofstream(config / "Secrets.json") << R"({"ReleaseFeedURL": "https://keystrel.com/releases.json"})";
    {
        KeystrelApp app(application(), false, nullptr);
        EXPECT_TRUE(app.database().isTemporary());
        ASSERT_EQ(app.toasts().queue().visible().size(), 1u);
        const Toast& toast = app.toasts().queue().visible().front();
        EXPECT_EQ(toast.kind, ToastKind::error);
        EXPECT_EQ(toast.title, "Nothing is kept this time");
        // The file and the cause in plain words, not SQLite's text.
        const std::string file = (home.data() / "Keystrel" / "keystrel.sqlite").string();
        EXPECT_EQ(toast.message, "Keystrel could not open " + file +
                                     ": the file or its folder cannot be opened. The file is left as it is; "
                                     "what you type now is kept only until you quit.");
        EXPECT_TRUE(app.database().randomText("de", WordCountRange::any(), std::nullopt).has_value());
        // With false as the second argument, a home without a stored "seen" mark gets the tour;
        // the test above checks that true keeps it away.
        EXPECT_TRUE(app.navigation().showsWelcomeTour());
        ASSERT_TRUE(app.showMainWindow());
        EXPECT_EQ(
            app.mainWindow()->findChild<QObject*>(QStringLiteral("helpMenu"))->property("count").toInt(), 4);
    }
    // The shared telemetry belongs to the process and not to the app. One made without secrets or
    // a folder takes its place, so the next test does not go on with what this start set up.
    Telemetry::setShared(Telemetry::make(Secrets{}, nullptr, {}, std::nullopt));
}

// Whether the window's sheet of that name is open.
bool sheetShown(QObject* window, const char* name) {
    QObject* sheet = window->findChild<QObject*>(QString::fromLatin1(name));
    // A sheet that is not found counts as closed. A wait for closing would therefore also pass on
    // a wrong name, which is why the tests first wait for the same name to open.
    return sheet != nullptr && sheet->property("opened").toBool();
}

// As with a home folder that cannot be written: no database file and no folder of its own for the sign-in.
TEST(KeystrelApp, ADataFolderThatCannotBeMadeIsToldInWords) {
    ScratchHome home;
    // An ordinary file takes the place of the data folder, so no folder can be made beneath it.
    // That holds even for a user whom folder permissions would not stop.
    std::filesystem::remove(home.data());
    std::ofstream(home.data()) << "a file where the data folder belongs";
    {
        KeystrelApp app(application(), false, nullptr);
        EXPECT_TRUE(app.database().isTemporary());
        const auto& toasts = app.toasts().queue().visible();
        // Two separate things fail, and their toasts stand in a fixed order: first the database,
        // then the sign-in.
        ASSERT_EQ(toasts.size(), 2u);
        const std::string file = (home.data() / "Keystrel" / "keystrel.sqlite").string();
        // The wording differs from the test above: there something already stood at the database's
        // path and could not be opened, here nothing could be created.
        EXPECT_EQ(toasts[0].message, "Keystrel could not create " + file +
                                         ": the file or its folder cannot be opened, so what you type now is "
                                         "kept only until you quit.");
        EXPECT_EQ(toasts[1].title, "Your sign-in is kept until you quit");
    }
    Telemetry::setShared(Telemetry::make(Secrets{}, nullptr, {}, std::nullopt));
}

// A run that could not be stored last time was kept beside the database: the start stores it and says so.
TEST(KeystrelApp, TheStartStoresTheRunsKeptLastTimeAndSaysSo) {
    ScratchHome home;
    const TypingText text(Uuid::random(), "Kept", "Author", "one two", "en", {}, {}, 60, false, false,
                          std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    SessionResult result;
    result.isFullyCompleted = true;
    result.wpm = 40;
    result.cpm = 200;
    result.accuracy = 100;
    result.totalTime = TimeSpan{20'000'000};
    const Uuid raceID = Uuid::random();
    {
        // Both the database and the kept runs are let go at the end of this block, before the app
        // opens the same files. The run is put only beside the database, so finding it in the
        // history later shows that the start moved it there.
        const auto database = AppDatabase::open("keystrel");
        UnsavedRuns(UnsavedRuns::fileFor("keystrel"))
            .keep(RaceRecording{text, result, RoundTiming{result.totalTime, {result.totalTime}},
                                systemNow() - std::chrono::seconds(2), systemNow(), false, std::nullopt,
                                raceID});
    }
    {
        KeystrelApp app(application(), false, nullptr);
        EXPECT_FALSE(app.database().isTemporary());
        const auto history = app.database().raceHistory("en", std::nullopt, 5);
        ASSERT_EQ(history.size(), 1U);
        // The ID given to the recording survives the detour through the file, so this is the kept
        // run itself and not a new one made from its numbers.
        EXPECT_EQ(history[0].id, raceID);
        const auto& toasts = app.toasts().queue().visible();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.front().title, "Your unsaved runs are saved");
        EXPECT_NE(toasts.front().message.find("Keystrel stored 1 run"), std::string::npos);
    }
    // With the file gone, the next start has nothing left to store a second time or to announce
    // again.
    EXPECT_FALSE(std::filesystem::exists(home.data() / "Keystrel" / "keystrel-unsaved-runs.json"));
    Telemetry::setShared(Telemetry::make(Secrets{}, nullptr, {}, std::nullopt));
}

// Quitting would lose a finished run that could be neither stored nor kept: the window asks first, and
// Cancel keeps it open with the run.
TEST(KeystrelApp, QuittingWithARunThatWasNeitherStoredNorKeptAsksFirst) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    QQuickWindow* window = app.mainWindow();
    PracticeModel& practice = app.practice();
    // A text that the database does not hold cannot take a finished run.
    practice.beginText(TypingText(Uuid::random(), "Unstored", "Author", "ab", "en", {}, {}, 60, false, false,
                                  std::nullopt, 0, false, systemNow(), false, std::nullopt, std::nullopt,
                                  std::nullopt, std::nullopt, std::nullopt, std::nullopt, false));
    // Input is handed over as the whole content of the field, not key by key: "a" and then "ab",
    // which completes the two-letter text and ends the run.
    practice.handleInput(QStringLiteral("a"));
    practice.handleInput(QStringLiteral("ab"));
    // The attempt to store the run ends only after events have run. Closing the window before that
    // would not yet meet a run at risk.
    ASSERT_TRUE(testing::runEventsUntil([&] { return practice.losesRunAtQuit(); }));

    window->close();
    ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "unsavedRunSheet"); }));
    // The close request was held back by the question, so the window must still be there while the
    // sheet is open.
    EXPECT_TRUE(window->isVisible());
    // The object with the name is the sheet around the dialog; the dialog that answers to "cancel"
    // is reached through its sheetItem property.
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("unsavedRunSheet"))
                          ->property("sheetItem")
                          .value<QObject*>();
    ASSERT_NE(dialog, nullptr);
    QMetaObject::invokeMethod(dialog, "cancel");
    ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, "unsavedRunSheet"); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(practice.losesRunAtQuit());
}

TEST(KeystrelApp, TheSheetsFollowTheirFlagsOneAtATime) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    QQuickWindow* window = app.mainWindow();
    AppNavigation& navigation = app.navigation();

    navigation.setShowsSettings(true);
    ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "settingsSheet"); }));
    // Asking for the tour from the settings closes them first; the tour opens once they are gone.
    navigation.setOpensTourAfterSettings(true);
    // Lowering this flag starts the handover, so the request for the tour has to be set before it.
    navigation.setShowsSettings(false);
    ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "tourSheet"); }));
    // The request is used up once the tour opens; left standing, it could bring the tour back the
    // next time the settings close.
    EXPECT_FALSE(navigation.opensTourAfterSettings());
    EXPECT_FALSE(sheetShown(window, "settingsSheet"));

    QObject* tour =
        window->findChild<QObject*>(QStringLiteral("tourSheet"))->property("sheetItem").value<QObject*>();
    ASSERT_NE(tour, nullptr);
    // Finishing with true has three effects, checked below: the tour's flag goes down, the
    // practice page comes up, and the preferences remember that the tour was seen.
    QMetaObject::invokeMethod(tour, "finished", Q_ARG(bool, true));
    ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, "tourSheet"); }));
    EXPECT_FALSE(navigation.showsWelcomeTour());
    EXPECT_EQ(navigation.screen(), "practice");
    EXPECT_EQ(app.preferences().boolValue(AppNavigation::tourSeenKey), true);
}

// A copy without a service promises no sync: under tests the app has none.
TEST(KeystrelApp, TheTourOfACopyWithoutAServiceSaysThatItKeepsEverythingHere) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    QQuickWindow* window = app.mainWindow();
    app.navigation().setShowsWelcomeTour(true);
    ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "tourSheet"); }));
    QObject* tour =
        window->findChild<QObject*>(QStringLiteral("tourSheet"))->property("sheetItem").value<QObject*>();
    ASSERT_NE(tour, nullptr);
    // The slides arrive as a list of maps. Index 2 is the third slide, so the tour needs at least
    // three, and the sentence looked for has to stay the last of that slide's paragraphs.
    const auto paragraphs =
        tour->property("slides").toList().at(2).toMap().value("paragraphs").toStringList();
    EXPECT_EQ(paragraphs.last(), "Your progress is kept on this computer.");
}

// A toast on the practice page stands below the text and the typing box, not over the line being typed.
TEST(KeystrelApp, ToastsOnThePracticePageKeepClearOfTheTyping) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    QQuickWindow* window = app.mainWindow();
    app.navigation().setScreen(Screen::practice);
    QQuickItem* box = nullptr;
    // The box is looked up anew on each pass, because the page may not exist yet right after the
    // screen changes. A height above zero shows that it has been laid out, without which its lower
    // edge would mean nothing.
    ASSERT_TRUE(testing::runEventsUntil([&] {
        box = window->findChild<QQuickItem*>(QStringLiteral("typingBox"));
        return box != nullptr && box->isVisible() && box->height() > 0;
    }));
    Toast toast;
    toast.title = "Some changes were not sent";
    app.toasts().show(toast);
    auto* stack = window->findChild<QQuickItem*>(QStringLiteral("toastStack"));
    ASSERT_NE(stack, nullptr);
    // Both positions are mapped to the scene, since the box and the toasts have different parents
    // and their own coordinates cannot be compared. Scene y grows downwards, so "below" means a
    // larger number. The edge is worked out on each call because the layout may still move.
    const auto boxBottom = [&] { return box->mapToScene(QPointF(0, box->height())).y(); };
    EXPECT_TRUE(testing::runEventsUntil([&] { return stack->mapToScene(QPointF(0, 16)).y() >= boxBottom(); }))
        << "the toasts start at " << stack->mapToScene(QPointF(0, 16)).y() << ", the typing box ends at "
        << boxBottom();
}

// The app's window, shown and holding the keyboard; null when it cannot be.
QQuickWindow* activeMainWindow(KeystrelApp& app) {
    if (!app.showMainWindow()) {
        return nullptr;
    }
    QQuickWindow* window = app.mainWindow();
    // Activation is only requested here and granted later by the window system, hence the wait.
    // The two tests that press keys and follow the keyboard focus start from this function and not
    // from showMainWindow() alone.
    window->requestActivate();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// Whether the keyboard is inside the window's sheet of that name.
bool sheetHoldsTheKeyboard(QQuickWindow* window, const char* name) {
    // The sheet must already exist when this is called, as the lookup is used directly; callers
    // wait for sheetShown() first.
    auto* content =
        window->findChild<QObject*>(QString::fromLatin1(name))->property("contentItem").value<QQuickItem*>();
    QQuickItem* focused = window->activeFocusItem();
    // The content is compared as well as asked, because isAncestorOf() does not count an item as
    // its own ancestor.
    return content != nullptr && focused != nullptr && (content == focused || content->isAncestorOf(focused));
}

TEST(KeystrelApp, ASheetHoldsTheKeyboardAndGivesItBackWhereItWas) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    QQuickWindow* window = activeMainWindow(app);
    ASSERT_NE(window, nullptr);
    AppNavigation& navigation = app.navigation();
    navigation.setScreen(QStringLiteral("practice"));
    const auto typingFieldHasTheKeyboard = [&] {
        return window->activeFocusItem() != nullptr &&
               window->activeFocusItem()->objectName() == QStringLiteral("typingField");
    };
    ASSERT_TRUE(testing::runEventsUntil(typingFieldHasTheKeyboard));
    // Kept for the loop, which stays on the practice page throughout. It is not used after the
    // move to the home page further down, where the field need not exist any more.
    QQuickItem* field = window->activeFocusItem();

    // Pairs each sheet's object name with a function that opens it for true and closes it for
    // false. The sheets are governed from different places (navigation flags, functions and a
    // property of the window, the customization model), and this lets one loop put them all
    // through the same checks.
    const std::pair<const char*, std::function<void(bool)>> sheets[] = {
        {"tourSheet", [&](bool shown) { navigation.setShowsWelcomeTour(shown); }},
        {"settingsSheet", [&](bool shown) { navigation.setShowsSettings(shown); }},
        {"authSheet",
         [&](bool shown) {
             // The argument is wrapped as a QVariant because a QML function with an untyped
             // parameter is seen from C++ as taking one; a plain QString argument would not match
             // it.
             shown ? QMetaObject::invokeMethod(window, "openAuthFlow",
                                               Q_ARG(QVariant, QStringLiteral("signIn")))
                   : QMetaObject::invokeMethod(window, "closeAuthFlow");
         }},
        {"customizationSheet",
         [&](bool shown) { app.customization().setSheet(shown ? QStringLiteral("avatars") : QString()); }},
        {"profilePictureSheet", [&](bool shown) { window->setProperty("showsProfilePicture", shown); }},
    };
    for (const auto& [name, show] : sheets) {
        show(true);
        ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, name); })) << name;
        EXPECT_TRUE(sheetHoldsTheKeyboard(window, name)) << name;
        // On a control of its own, not on the sheet's frame.
        EXPECT_TRUE(testing::runEventsUntil([&] {
            const QQuickItem* focused = window->activeFocusItem();
            return focused != nullptr && focused->activeFocusOnTab();
        })) << name;

        // Neither the menus' shortcuts nor typing reach the page beneath.
        const int focusRequest = app.practice().focusRequest();
        // The focus counter was read just before these keys, so a shortcut that reached the
        // practice model would show as a different number even if the screen stayed the same.
        for (Qt::Key key : {Qt::Key_N, Qt::Key_R, Qt::Key_1, Qt::Key_4, Qt::Key_Comma}) {
            QTest::keyClick(window, key, Qt::ControlModifier);
        }
        QTest::sendKeyEvent(QTest::KeyAction::Click, window, Qt::Key_D, QStringLiteral("D"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::KeyAction::Click, window, Qt::Key_A, QStringLiteral("a"), Qt::NoModifier);
        // That nothing happened cannot be waited for, so pending events are handled once, giving a
        // late reaction the chance to show before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(navigation.screen(), "practice") << name;
        EXPECT_EQ(app.practice().focusRequest(), focusRequest) << name;
        EXPECT_EQ(app.practice().typedCharacters(), 0) << name;
        EXPECT_TRUE(sheetShown(window, name)) << name;

        // A field beneath that takes the focus hands it back.
        field->forceActiveFocus();
        // Checked without a wait: the focus has to be back in the sheet by the time
        // forceActiveFocus() returns, so that no key can slip through in between.
        EXPECT_TRUE(sheetHoldsTheKeyboard(window, name)) << name;

        show(false);
        ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, name); })) << name;
        // Closing must return the keyboard to the typing field without a click. The next round
        // relies on it too, as it starts from the same focus.
        EXPECT_TRUE(testing::runEventsUntil(typingFieldHasTheKeyboard)) << name;
    }

    // On a first launch the tour opens over the home page: Ctrl+P does not show the practice page under it.
    navigation.setScreen(QStringLiteral("home"));
    navigation.setShowsWelcomeTour(true);
    ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "tourSheet"); }));
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(navigation.screen(), "home");
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, "tourSheet"); }));
    // The same shortcut now works, which shows that it was the open tour that held it back before
    // and not a key the window does not know.
    QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(testing::runEventsUntil([&] { return navigation.screen() == "practice"; }));
}

// The names of the settings sheet's shown sections, top to bottom.
QStringList settingsSections(QObject* window) {
    QObject* sheet = window->findChild<QObject*>(QStringLiteral("settingsSheet"));
    auto* view = sheet->property("sheetItem").value<QQuickItem*>();
    // Without content in the sheet the list is empty, so the comparison in the test fails with a
    // readable message.
    if (view == nullptr) {
        return {};
    }
    QStringList names;
    for (QQuickItem* section : view->findChild<QQuickItem*>(QStringLiteral("settingsForm"))->childItems()) {
        // Hidden sections are left out, so a section that disappears for one kind of account shows
        // up as a missing name.
        if (section->isVisible()) {
            names.append(section->objectName());
        }
    }
    return names;
}

TEST(KeystrelApp, TheToolbarAndCtrlCommaOpenTheSettingsWithTheirSectionsForEveryAccount) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    QQuickWindow* window = activeMainWindow(app);
    ASSERT_NE(window, nullptr);
    const QStringList sections{"accountSection",       "privacySection", "appearanceSection",
                               "notificationsSection", "helpSection",    "aboutSection"};

    Account user;
    user.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    user.email = "ada@example.com";
    user.displayName = "Ada";
    user.country = "gb";
    user.isOnServer = true;
    // Both further accounts are copies of the signed-in one with a single flag changed, so a
    // difference between the rounds can come only from that flag.
    Account guest = user;
    guest.isGuest = true;
    Account ended = user;
    ended.needsSignIn = true;
    const std::pair<const char*, std::optional<Account>> accounts[] = {
        {"guest", guest}, {"signedIn", user}, {"sessionEnded", ended}};
    for (const auto& [state, account] : accounts) {
        app.account().setAccount(account);
        // Each round opens the sheet twice: by the toolbar button and closed with Escape, then by
        // Ctrl+Comma and closed through the navigation. Both ways in and both ways out are thus
        // tried for every account.
        QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("settingsButton")), "clicked");
        ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "settingsSheet"); })) << state;
        EXPECT_EQ(settingsSections(window), sections) << state;
        QTest::keyClick(window, Qt::Key_Escape);
        ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, "settingsSheet"); })) << state;
        // Escape closes the sheet from the window's side, and the navigation's flag has to go down
        // with it, or the two would disagree before the next opening.
        EXPECT_FALSE(app.navigation().showsSettings());

        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        ASSERT_TRUE(testing::runEventsUntil([&] { return sheetShown(window, "settingsSheet"); })) << state;
        EXPECT_EQ(settingsSections(window), sections) << state;
        app.navigation().setShowsSettings(false);
        ASSERT_TRUE(testing::runEventsUntil([&] { return !sheetShown(window, "settingsSheet"); })) << state;
    }
    EXPECT_FALSE(app.navigation().showsWelcomeTour()) << "closing the settings never opens the tour";
}

TEST(KeystrelApp, ThePracticeLaneFollowsTheAccountThroughSignInAndSignOut) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    Account user;
    user.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    user.displayName = "vm";
    user.country = "ES";
    user.isOnServer = true;
    app.account().setAccount(user);
    EXPECT_EQ(app.practice().typist().name, "vm");
    // The account carries "ES" and the lane gets "es": the country code is put in lower case on
    // the way.
    EXPECT_EQ(app.practice().typist().countryCode, "es");

    Account guest;
    guest.userId = *Uuid::parse("7F9619FF-8B86-D011-B42D-00C04FC964FF");
    guest.displayName = "Desk";
    guest.isGuest = true;
    app.account().setAccount(guest);
    EXPECT_EQ(app.practice().typist().name, "Desk");
    // The guest has no country, and the "es" of the account before must not linger on the lane.
    EXPECT_EQ(app.practice().typist().countryCode, std::nullopt);

    app.account().setAccount(std::nullopt);
    // With no account at all, the lane takes whatever name the account model itself displays, so
    // the two cannot differ.
    EXPECT_EQ(app.practice().typist().name, app.account().displayName().toStdString());
}

// The toast that an account signed out with changes left waiting goes once a sync has sent them all, as
// when that account signed in again.
TEST(KeystrelApp, TheToastAboutWaitingChangesGoesWhenNothingWaits) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    auto* status = app.mainWindow()->property("syncStatus").value<SyncStatus*>();
    ASSERT_NE(status, nullptr);
    Account user;
    user.userId = *Uuid::parse("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    user.displayName = "vm";
    user.isOnServer = true;
    app.account().setAccount(user);
    // Has to come before the text is added, so that the addition is queued as a change waiting for
    // this account.
    app.database().syncAs(user.userId);
    static_cast<void>(app.database().addCustomText({"Waiting", "one two three four", "en", {}, {}, 0}));
    bool signedOut = false;
    app.account().signOut([&] { signedOut = true; });
    // Signing out reports its end through the callback, after events have run; the toast is looked
    // for only then.
    ASSERT_TRUE(testing::runEventsUntil([&] { return signedOut; }));
    const auto shown = [&] {
        const auto& visible = app.toasts().queue().visible();
        return std::ranges::any_of(
            visible, [](const Toast& toast) { return toast.title == "Some changes were not sent"; });
    };
    ASSERT_TRUE(shown());

    // A pass that leaves the change waiting keeps the toast. Under tests there is no service, so no pass
    // runs: the end of one is what its running jobs falling to none says.
    const auto pass = [&] { emit status->runningJobsChanged(); };
    pass();
    EXPECT_TRUE(shown());
    // Takes up the account's queue again, as signing in again would, so that its waiting texts can
    // be read and marked.
    app.database().syncAs(user.userId);
    std::vector<int64_t> sent;
    for (const auto& item : app.database().textsToPush().texts) {
        sent.push_back(item.queueID);
    }
    // If nothing were waiting, the toast's disappearance would prove nothing about sending.
    ASSERT_FALSE(sent.empty());
    // Stands in for a service that accepted the texts: all queue IDs read above are marked, so
    // nothing waits when the next pass ends.
    app.database().markTextsPushed(sent, {});
    pass();
    EXPECT_TRUE(testing::runEventsUntil([&] { return !shown(); }));
}

TEST(KeystrelApp, TheRemindersSwitchReachesTheReminder) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    // A reminder planned earlier; either position of the switch replaces or withdraws it.
    app.preferences().setValue("reminders.pending", std::string("{}"));
    app.settings().setRemindersEnabled(false);
    EXPECT_FALSE(app.preferences().value("reminders.pending").has_value());

    // Put back because switching off has just removed it; otherwise the check for switching on
    // would pass without the switch doing anything.
    app.preferences().setValue("reminders.pending", std::string("{}"));
    app.settings().setRemindersEnabled(true);
    // Switching on is given time to work through events, while switching off must have withdrawn
    // the reminder by the time its setter returned.
    EXPECT_TRUE(testing::runEventsUntil([&] { return !app.preferences().value("reminders.pending"); }));
}

// No window is shown and no events are run: the language, the page and the mode have to pass
// between the home, practice and navigation models within the calls themselves.
TEST(KeystrelApp, TheHomePageFollowsThePracticeModelAndStartsItsRuns) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    app.practice().switchLanguage(QStringLiteral("de"));
    EXPECT_EQ(app.home().languageCode(), "de");
    app.home().startPractice();
    EXPECT_EQ(app.navigation().screen(), "practice");
    EXPECT_EQ(app.practice().mode(), PracticeModel::Mode::practice);
    app.home().openMyAlbums();
    EXPECT_EQ(app.navigation().screen(), "albums");
    ASSERT_NE(app.home().albums(), nullptr);
    EXPECT_EQ(app.home().albums()->tab(), AlbumsModel::Tab::mine);
}

TEST(KeystrelApp, TheHomePageMakesItsLowerSectionsOnceItsFirstFrameIsUpAndListsThemBelowTheRest) {
    ScratchHome home;
    KeystrelApp app(application(), true, nullptr);
    ASSERT_TRUE(app.showMainWindow());
    ASSERT_EQ(app.navigation().screen(), "home");
    QQuickWindow* window = app.mainWindow();
    const auto section = [window](const char* name) {
        return window->findChild<QQuickItem*>(QString::fromLatin1(name));
    };
    // The calendar is the lowest of the sections compared. Once it exists, the others are looked
    // up without a wait of their own.
    ASSERT_TRUE(testing::runEventsUntil([&] { return section("calendar") != nullptr; }));
    QQuickItem* spotlight = section("spotlight");
    ASSERT_NE(spotlight, nullptr);
    const auto top = [](QQuickItem* item) { return item->mapToScene(QPointF()).y(); };
    // Sections that exist may not have their final places yet, so the position is waited for as
    // well. The sum is the spotlight's lower edge: with its top at 200 and a height of 300, the
    // tip bar must start at 500 or further down.
    EXPECT_TRUE(testing::runEventsUntil(
        [&] { return top(section("tipBar")) >= top(spotlight) + spotlight->height(); }));
    EXPECT_GT(top(section("chartRow")), top(section("tipBar")));
    EXPECT_GT(top(section("calendar")), top(section("chartRow")));
}

TEST(KeystrelApp, AStoredOptOutReadsBackAsABooleanAndKeepsTelemetryOff) {
    testing::TemporaryFolder folder;
    const QString file = QString::fromStdString((folder.path() / "settings.ini").string());
    {
        // Lives only in this block, so the value is on disk before the file is read again. An INI
        // file keeps no types: false comes back as the text "false", and boolValue() has to turn
        // it into a boolean for the opt-out to count.
        QSettingsPreferences preferences(file);
        preferences.setValue("settings.shareUsageData", false);
    }
    auto preferences = std::make_shared<QSettingsPreferences>(file);
    EXPECT_EQ(preferences->boolValue("settings.shareUsageData"), false);

    const auto secrets = folder.path() / "Secrets.json";
    // The unnamed stream closes at the end of the statement, so the file is complete when
    // Secrets::read() opens it. With a connection given, the stored opt-out is what keeps the
    // queue empty below.
    std::ofstream(secrets) << R"({"ApplicationInsightsConnectionString": "InstrumentationKey=)"
                           << testing::testConnection.instrumentationKey << R"("})";
    auto telemetry = Telemetry::make(Secrets::read(secrets), preferences, {}, folder.path());
    telemetry->track(TelemetryEnvelope::EventKind{"ThemeChanged", {}});
    EXPECT_TRUE(telemetry->queuedEnvelopes().empty());
    // The telemetry object stays the same, so it has to consult the preference when an event is
    // tracked and not just when it is made.
    preferences->setValue("settings.shareUsageData", true);
    telemetry->track(TelemetryEnvelope::EventKind{"ThemeChanged", {}});
    // One and not two: the event tracked during the opt-out was dropped, not held back for later.
    EXPECT_EQ(telemetry->queuedEnvelopes().size(), 1u);
}

} // namespace
} // namespace keystrel
