import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Account
import Keystrel.AccountFixtures
import Keystrel.Settings
import Keystrel.SettingsFixtures

Item {
    id: root
    width: 1000
    height: 900

    // Launched in English; made afresh for each test.
    property AppSettings appSettings
    property InterfaceLanguageSetting language
    property NotificationAccess notifications

    readonly property aboutLinks links: SettingsFixtures.aboutLinks({
        WebsiteURL: "https://keystrel.example",
        TermsURL: "https://keystrel.example/terms-of-conditions.html",
        DonationURL: "https://coffee.example/dev"
    }, "Buy Me a Coffee")

    Component {
        id: viewComponent
        SettingsView {
            settings: root.appSettings
            interfaceLanguage: root.language
            notifications: root.notifications
            aboutLinks: root.links
        }
    }

    TestCase {
        name: "SettingsView"
        when: windowShown

        function init() {
            root.appSettings = SettingsFixtures.appSettings()
            root.appSettings.remindersEnabled = false
            root.language = SettingsFixtures.interfaceLanguage()
            root.notifications = SettingsFixtures.notifications(true)
            SettingsFixtures.notificationsAuthorized = false
            Appearance.reduceMotion = false
        }

        function view(state, properties) {
            const made = createTemporaryObject(viewComponent, root,
                                               Object.assign({ account: AccountFixtures.account(state) }, properties || {}))
            verify(made !== null)
            return made
        }

        function shownSections(settings) {
            return Array.from(findChild(settings, "settingsForm").children).filter(section => section.visible)
                       .map(section => section.objectName)
        }

        // Scrolls the form until the item shows, then clicks it.
        function click(settings, item) {
            const scroller = findChild(settings, "settingsScroller")
            const top = item.mapToItem(scroller.contentItem, 0, 0).y
            scroller.contentY = Math.max(0, Math.min(top - 40, scroller.contentHeight - scroller.height))
            mouseClick(item)
        }

        function test_everyAccountSeesTheSevenSectionsInOrder() {
            for (const state of ["guest", "signedIn", "sessionEnded"]) {
                compare(shownSections(view(state)), ["accountSection", "privacySection", "appearanceSection",
                                                     "notificationsSection", "helpSection", "supportSection",
                                                     "aboutSection"], state)
            }
            // Without a donation page there is no support row, and so no section for it.
            const bare = view("signedIn", { aboutLinks: SettingsFixtures.aboutLinks({}, "") })
            verify(!shownSections(bare).includes("supportSection"))
            verify(!findChild(bare, "aboutLinks").visible)
        }

        function test_theAccountRowsAdaptToTheAccountsState() {
            const ended = view("sessionEnded")
            verify(findChild(ended, "sessionEndedBanner").visible)
            verify(!findChild(ended, "guestBanner").visible)
            verify(!findChild(ended, "editNameButton").enabled)
            verify(!findChild(ended, "changePictureButton").enabled)
            verify(!findChild(ended, "countryPicker").enabled)
            verify(!findChild(findChild(ended, "showsDetailsRow"), "serverSwitch").enabled)
            verify(findChild(ended, "signInAgainButton").visible)

            const guest = view("guest")
            verify(findChild(guest, "guestBanner").visible)
            verify(!findChild(guest, "sessionEndedBanner").visible)
            verify(findChild(guest, "editNameButton").enabled)
            verify(findChild(guest, "changePictureButton").enabled)
            verify(findChild(guest, "countryPicker").enabled)
            compare(findChild(guest, "countryPicker").selection, "gb")

            const user = view("signedIn")
            verify(!findChild(user, "guestBanner").visible && !findChild(user, "sessionEndedBanner").visible)
        }

        function test_signingInAndThePictureOpenTheirSheetsOverTheSettings() {
            const settings = view("guest")
            AccountFixtures.start(settings.account)
            const authSheet = findChild(settings, "settingsAuthSheet")
            tryVerify(() => findChild(settings, "signInButton").enabled)
            mouseClick(findChild(settings, "signInButton"))
            tryVerify(() => authSheet.opened)
            verify(authSheet.sheetItem.flow !== null, "the sheet has the flow it was opened for")
            compare(authSheet.sheetItem.flow.step, "signIn")
            tryVerify(() => authSheet.activeFocus)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !authSheet.opened)
            mouseClick(findChild(settings, "createAccountButton"))
            tryVerify(() => authSheet.opened)
            compare(authSheet.sheetItem.flow.step, "register")
            authSheet.sheetItem.close()
            tryVerify(() => !authSheet.visible && authSheet.sheetItem === null)

            const pictureSheet = findChild(settings, "settingsPictureSheet")
            mouseClick(findChild(settings, "changePictureButton"))
            tryVerify(() => pictureSheet.opened)
            compare(pictureSheet.sheetItem.source, "SettingsPage")
            mouseClick(findChild(pictureSheet.sheetItem, "cancelButton"))
            tryVerify(() => !pictureSheet.opened)
        }

        function test_theNameEditorOpensFocusedAndEscapeClosesOnlyIt() {
            const settings = view("signedIn")
            const row = findChild(settings, "displayNameRow")
            mouseClick(findChild(row, "editNameButton"))
            const field = findChild(row, "nameField")
            tryVerify(() => field.activeFocus)
            compare(field.text, "Ada Lovelace")
            field.selectAll()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(findChild(row, "problem").text, "Display name must be at least 3 characters.")
            keyClick(Qt.Key_Escape)
            verify(!row.editor.isEditing)
            verify(findChild(row, "problem").visible, "Escape keeps the problem")
            // The focus stays in the sheet, so that the next Escape closes it.
            tryVerify(() => findChild(row, "editNameButton").activeFocus)
            mouseClick(findChild(row, "editNameButton"))
            mouseClick(findChild(row, "cancelNameButton"))
            verify(!findChild(row, "problem").visible)
        }

        function test_theThemeAndUsageDataWriteStraightToTheSettings() {
            const settings = view("signedIn")
            const picker = findChild(settings, "themePicker")
            compare(picker.options.map(option => option.title), ["System", "Light", "Dark"])
            picker.activated(2)
            compare(root.appSettings.theme, "dark")
            root.appSettings.theme = "light"
            compare(picker.value, "light", "the picker follows the setting")
            const usage = findChild(settings, "usageDataSwitch")
            click(settings, usage)
            verify(!root.appSettings.shareUsageData)
            root.appSettings.shareUsageData = true
            verify(usage.checked)
        }

        function test_reducedMotionShowsAnimationsOffWithoutTouchingTheSetting() {
            const settings = view("signedIn")
            const animations = findChild(settings, "animationsSwitch")
            verify(animations.checked && animations.enabled)
            Appearance.reduceMotion = true
            verify(!animations.checked && !animations.enabled)
            verify(root.appSettings.animationsEnabled)
            Appearance.reduceMotion = false
            verify(animations.checked)
            click(settings, animations)
            verify(!root.appSettings.animationsEnabled)
        }

        function test_theLanguageIsStoredAtOnceAndARestartIsOfferedAgainstTheLaunchLanguage() {
            const settings = view("signedIn")
            const picker = findChild(settings, "languagePicker")
            const prompt = findChild(settings, "restartPrompt")
            compare(picker.value, "en")
            verify(!prompt.visible)
            picker.activated(2)
            compare(root.language.stored, "de")
            verify(prompt.visible)
            const relaunches = SettingsFixtures.relaunches()
            click(settings, findChild(settings, "restartButton"))
            compare(SettingsFixtures.relaunches(), relaunches + 1)
            picker.activated(1)
            compare(root.language.stored, "en")
            verify(!prompt.visible)
            picker.activated(0)
            compare(root.language.stored, "", "the desktop's language")
            verify(prompt.visible)
            // A sheet opened again shows the stored choice and the prompt.
            root.language.choose("ar")
            const again = view("signedIn")
            compare(findChild(again, "languagePicker").value, "ar")
            verify(findChild(again, "restartPrompt").visible)
        }

        // The note and the button show only while the reminder is on; without the desktop's own settings the
        // note says where to look, and without a user service manager that the reminder needs Keystrel open.
        function test_theReminderRowTellsWhatKeepsTheReminderFromShowingOnlyWhileItIsOn() {
            const lookElsewhere = "your desktop's own settings"
            const onlyWhileOpen = "only while Keystrel is open"
            const cases = [
                { status: "denied", on: true, opens: true, closed: true, note: "No notification service", button: true },
                { status: "denied", on: true, opens: false, closed: true, note: lookElsewhere, button: false },
                { status: "denied", on: false, opens: true, closed: false, note: "", button: false },
                { status: "authorized", on: true, opens: true, closed: true, note: "", button: false },
                { status: "authorized", on: true, opens: true, closed: false, note: onlyWhileOpen, button: false },
                { status: "authorized", on: false, opens: true, closed: false, note: "", button: false }
            ]
            for (const test of cases) {
                root.notifications = SettingsFixtures.notifications(test.opens, test.closed)
                SettingsFixtures.notificationsAuthorized = test.status === "authorized"
                root.appSettings.remindersEnabled = test.on
                const row = findChild(view("signedIn"), "reminderRow")
                compare(row.status, test.status)
                const note = findChild(row, "rowNote")
                compare(note.visible, test.note !== "", JSON.stringify(test))
                verify(note.text.includes(test.note), note.text)
                if (test.note === lookElsewhere)
                    verify(note.text.startsWith("No notification service"), note.text)
                compare(findChild(row, "openNotificationSettings").visible, test.button, JSON.stringify(test))
                verify(findChild(row, "rowDescription").text.includes("notification sound"))
            }
        }

        // Flipping the switch asks again and never turns it back.
        function test_flippingTheReminderAsksAgainAndNeverTurnsItBack() {
            SettingsFixtures.notificationsAuthorized = false
            root.appSettings.remindersEnabled = false
            const before = SettingsFixtures.notificationQueries()
            const settings = view("signedIn")
            const row = findChild(settings, "reminderRow")
            const asked = () => SettingsFixtures.notificationQueries() - before
            compare(asked(), 1, "asked once as the row is made")
            click(settings, findChild(row, "reminderSwitch"))
            verify(root.appSettings.remindersEnabled)
            compare(asked(), 2)
            verify(findChild(row, "openNotificationSettings").visible)
            // At the small control size, below the switch.
            const open = findChild(row, "openNotificationSettings")
            compare(open.font.pixelSize, TextStyles.font("caption").pixelSize)
            verify(open.height < findChild(settings, "openTourButton").height, open.height)
            const openings = SettingsFixtures.settingsOpenings()
            click(settings, open)
            compare(SettingsFixtures.settingsOpenings(), openings + 1)
            verify(root.appSettings.remindersEnabled)
        }

        function test_theAboutSectionNamesAPreReleaseAndOffersItsVersionToCopy() {
            const settings = view("signedIn")
            const version = findChild(settings, "versionText")
            compare(version.text, root.appSettings.versionText)
            verify(version.text.startsWith("Version "), version.text)
            verify(version.selectByMouse && version.readOnly)
            compare(findChild(settings, "aboutName").text,
                    root.appSettings.isPreRelease ? "Keystrel (Beta)" : "Keystrel")
            const opened = []
            settings.openLink.connect(link => opened.push(`${link}`))
            findChild(settings, "donationLink").activated()
            compare(opened, ["https://coffee.example/dev"])
        }

        // Scrolled, the rows go out of sight below the sheet's rounded top and its border; unscrolled, the
        // first heading stands where it did.
        function test_theRowsScrollOutOfSightBelowTheSheetsRoundedTop() {
            const settings = view("signedIn")
            const scroller = findChild(settings, "settingsScroller")
            verify(scroller.mapToItem(settings, 0, 0).y >= 13)
            const heading = findChild(settings, "accountSection").children[0]
            compare(heading.mapToItem(settings, 0, 0).y, 20)
        }

        function test_theSheetKeepsWithinItsBoundsAndDoneClosesIt() {
            const settings = view("signedIn")
            compare(settings.width, 600)
            verify(settings.height >= settings.minimumHeight && settings.height <= 640)
            let done = 0
            settings.done.connect(() => ++done)
            mouseClick(findChild(settings, "doneButton"))
            compare(done, 1)
        }
    }
}
