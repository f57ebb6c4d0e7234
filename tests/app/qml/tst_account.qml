import QtQuick
import QtQuick.Controls
import QtTest
import Keystrel.UI
import Keystrel.Account
import Keystrel.AccountFixtures
import Keystrel.Profile

Item {
    id: root
    width: 900
    height: 800

    Component { id: cardComponent; AccountCard { offersProfilePicture: true; offersAchievements: true } }
    Component { id: buttonComponent; AccountButton { x: 500; y: 10 } }
    Component {
        id: sheetComponent
        AuthSheet {
            privacyPolicyURL: "https://keystrel.example/privacy"
            pictureEditor: Component { ProfilePictureEditor {} }
        }
    }
    Component { id: pickerComponent; CountryPicker {} }

    component AccountTest: TestCase {
        when: windowShown

        function shown(item, name) {
            const found = findChild(item, name)
            verify(found !== null, "no " + name)
            return found.visible
        }
    }

    AccountTest {
        name: "AccountCard"

        function card(state) {
            return createTemporaryObject(cardComponent, root, { account: AccountFixtures.account(state) })
        }

        function test_aGuestIsAskedToCreateAnAccountOnceTheSessionHasStarted() {
            const guest = card("noAccount")
            compare(findChild(guest, "identityName").text, "Guest")
            verify(shown(guest, "guestTag"))
            compare(findChild(guest, "identityStatus").text, "Not signed in")
            verify(shown(guest, "guestMessage"))
            compare(findChild(guest, "guestMessage").text,
                    "Create a free account to keep your progress across devices and join competitions.")
            verify(!shown(guest, "sessionEndedBanner"))
            verify(shown(guest, "profilePictureEntry") && shown(guest, "achievementsEntry"))
            verify(!shown(guest, "avatarEntry") && !shown(guest, "cardStyleEntry"), "entries not given stay out")
            verify(shown(guest, "createAccountButton") && shown(guest, "signInButton"))
            verify(!shown(guest, "signOutButton") && !shown(guest, "signInAgainButton"))
            verify(!findChild(guest, "createAccountButton").parent.enabled, "disabled until the session starts")
        }

        function test_anEndedSessionAsksToSignInAgain() {
            for (const state of ["sessionEnded", "guestSessionEnded"]) {
                const ended = card(state)
                verify(shown(ended, "sessionEndedBanner"), state)
                verify(!shown(ended, "guestMessage"), state)
                verify(!findChild(ended, "profilePictureEntry").enabled, state)
                verify(shown(ended, "signInAgainButton") && shown(ended, "signOutButton"), state)
                verify(!shown(ended, "createAccountButton"), state)
                // The identity tests only for a guest: a registered account still shows its address.
                compare(shown(ended, "guestTag"), state === "guestSessionEnded")
                compare(findChild(ended, "identityStatus").text,
                        state === "sessionEnded" ? "ada.lovelace@example.com" : "Not signed in")
            }
        }

        function test_aSignedInUserSeesTheAddressAndSignOutOnly() {
            const user = card("signedIn")
            verify(!shown(user, "guestMessage") && !shown(user, "sessionEndedBanner"))
            compare(findChild(user, "identityStatus").text, "ada.lovelace@example.com")
            verify(shown(user, "signOutButton"))
            verify(!shown(user, "signInButton") && !shown(user, "signInAgainButton") && !shown(user, "createAccountButton"))
        }

        function test_longNamesEndInAnEllipsisAndAddressesLoseTheirMiddle() {
            const user = card("longNames")
            const name = findChild(user, "identityName")
            const status = findChild(user, "identityStatus")
            verify(name.truncated)
            compare(name.elide, Text.ElideRight)
            verify(status.truncated)
            compare(status.elide, Text.ElideMiddle)
            verify(user.width <= 300)
        }

        // In a right-to-left interface the picture and the entries' symbols start at the right, and the name
        // and address keep to the picture's side whichever way they read.
        function test_startsFromTheRightInARightToLeftInterface() {
            for (const rightToLeft of [false, true]) {
                const user = createTemporaryObject(cardComponent, root, {
                    account: AccountFixtures.account("signedIn"), isRightToLeft: rightToLeft
                })
                waitForRendering(user)
                const avatar = findChild(user, "identityAvatar")
                const name = findChild(user, "identityName")
                const avatarX = avatar.mapToItem(user, 0, 0).x
                const nameX = name.mapToItem(user, 0, 0).x
                compare(avatarX > nameX, rightToLeft, "picture side, right to left: " + rightToLeft)
                const address = findChild(user, "identityStatus")
                compare(address.effectiveHorizontalAlignment, rightToLeft ? Text.AlignRight : Text.AlignLeft)
                compare(name.effectiveHorizontalAlignment, rightToLeft ? Text.AlignRight : Text.AlignLeft)
                const entry = findChild(user, "achievementsEntry")
                const symbol = entry.contentItem.children[0]
                compare(symbol.mapToItem(entry, 0, 0).x > entry.width / 2, rightToLeft)
            }
        }

        // Only the keyring stands in the way: the card says so and how to get past it, and keeps the account.
        function test_aLockedKeyringIsExplained() {
            const model = AccountFixtures.account("keyringLocked")
            const locked = createTemporaryObject(cardComponent, root, { account: model })
            verify(!shown(locked, "keyringLockedBanner"))
            AccountFixtures.syncProfile(model)
            tryVerify(() => shown(locked, "keyringLockedBanner"))
            const banner = findChild(locked, "keyringLockedBanner")
            compare(banner.title, "Your keyring is locked")
            verify(banner.message.indexOf("Unlock it") >= 0, banner.message)
            compare(findChild(locked, "identityStatus").text, "ada.lovelace@example.com")
            verify(shown(locked, "signOutButton"))
            verify(shown(locked, "unlockKeyringButton"))
        }

        function test_withoutAServiceNobodyCanSignIn() {
            const local = card("noService")
            compare(findChild(local, "guestMessage").text,
                    "Sign-in is not set up in this copy of Keystrel. Your runs are kept on this computer.")
            verify(!findChild(local, "createAccountButton").enabled)
            verify(!findChild(local, "signInButton").enabled)
            verify(!findChild(local, "profilePictureEntry").enabled)
        }
    }

    AccountTest {
        name: "AccountButton"

        function test_theBadgeAndTooltipFollowTheAccount() {
            const guest = createTemporaryObject(buttonComponent, root, { account: AccountFixtures.account("noAccount") })
            compare(guest.ToolTip.text, "Account: guest")
            verify(!shown(guest, "sessionEndedBadge"))
            const ended = createTemporaryObject(buttonComponent, root, { account: AccountFixtures.account("sessionEnded") })
            compare(ended.ToolTip.text, "Account: Ada Lovelace")
            verify(shown(ended, "sessionEndedBadge"))
            compare(ended.Accessible.name, "Account")
        }

        function test_everyActionOfTheCardClosesItFirstButSignOut() {
            const button = createTemporaryObject(buttonComponent, root, { account: AccountFixtures.account("signedIn") })
            const flows = []
            button.openFlow.connect(step => flows.push(step))
            const pictures = signalSpyOn(button, "changeProfilePicture")
            mouseClick(button)
            tryVerify(() => button.showsCard)
            const card = findChild(button, "accountCard")
            mouseClick(findChild(card, "profilePictureEntry"))
            tryVerify(() => !button.showsCard)
            compare(pictures.count, 1)

            const ended = createTemporaryObject(buttonComponent, root, { account: AccountFixtures.account("sessionEnded") })
            ended.openFlow.connect(step => flows.push(step))
            AccountFixtures.start(ended.account)
            mouseClick(ended)
            tryVerify(() => ended.showsCard)
            const endedCard = findChild(ended, "accountCard")
            tryVerify(() => ended.account.isStarted)
            mouseClick(findChild(endedCard, "signInAgainButton"))
            tryVerify(() => !ended.showsCard)
            compare(flows, ["signIn"])
        }

        function signalSpyOn(target, signalName) {
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy {}", root)
            spy.target = target
            spy.signalName = signalName
            return spy
        }
    }

    AccountTest {
        name: "AccountActions"

        function test_signingOutRunsOnceAndLeavesTheCardShowingTheGuest() {
            const account = AccountFixtures.account("signedIn")
            const user = createTemporaryObject(cardComponent, root, { account: account })
            AccountFixtures.start(account)
            tryVerify(() => account.isStarted)
            const signOut = findChild(user, "signOutButton")
            mouseClick(signOut)
            verify(!signOut.enabled, "disabled from the first press")
            mouseClick(signOut)
            tryVerify(() => account.state === "guest", 10000)
            verify(shown(user, "createAccountButton"))
            verify(shown(user, "guestTag"))
        }

        function test_signingOutFromTheKeyboardHandsItToTheNewFirstButton() {
            const account = AccountFixtures.account("signedIn")
            const user = createTemporaryObject(cardComponent, root, { account: account })
            AccountFixtures.start(account)
            tryVerify(() => account.isStarted)
            findChild(user, "signOutButton").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => account.state === "guest", 10000)
            const create = findChild(user, "createAccountButton")
            tryVerify(() => create.activeFocus)
            verify(create.visualFocus)
        }
    }

    AccountTest {
        name: "AuthSheet"

        function sheet(state, step) {
            const account = AccountFixtures.account(state)
            const made = createTemporaryObject(sheetComponent, root, { flow: account.authFlow(step) })
            waitForRendering(made)
            return made
        }

        function field(item, name) {
            return findChild(item, name)
        }

        function test_aReentryFixesTheAddressAndStartsInThePassword() {
            const again = sheet("sessionEnded", "register")
            compare(again.flow.step, "signIn")
            const email = field(again, "emailField")
            compare(email.text, "ada.lovelace@example.com")
            verify(!email.enabled)
            verify(!shown(again, "createNewAccountButton"))
            verify(field(again, "passwordField").activeFocus)
            compare(again.focusField, "password")
        }

        function test_returnShowsTheProblemsAndFocusesTheTopmostField() {
            const signIn = sheet("guest", "signIn")
            verify(field(signIn, "emailField").activeFocus)
            field(signIn, "passwordField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => signIn.flow.showsProblems)
            compare(signIn.flow.shownProblems.email, "Email is required.")
            compare(signIn.flow.shownProblems.password, "Password is required.")
            tryVerify(() => field(signIn, "emailField").activeFocus)
            // One sheet at a time answers Return, as in the window.
            signIn.visible = false

            const registration = sheet("guest", "register")
            verify(field(registration, "displayNameField").activeFocus)
            field(registration, "passwordField").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => field(registration, "displayNameField").activeFocus)
            verify(shown(registration, "emailFooter"))
            verify(shown(registration, "countryPicker"))
        }

        function test_aStepChangeKeepsTheFocusUnlessItsControlWentWithTheOldStep() {
            failOnWarning(/Binding loop/)
            const signIn = sheet("guest", "signIn")
            field(signIn, "passwordField").forceActiveFocus()
            signIn.flow.goTo("register")
            wait(0)
            verify(field(signIn, "passwordField").activeFocus, "a field of both steps keeps it")
            signIn.flow.goTo("signIn")
            const create = field(signIn, "createNewAccountButton")
            create.forceActiveFocus()
            create.clicked()
            tryVerify(() => field(signIn, "displayNameField").activeFocus)
        }

        function test_aMismatchedConfirmationIsFocused() {
            const reset = sheet("guest", "signIn")
            reset.flow.goTo("resetPassword")
            verify(!shown(reset, "legalLine"))
            const code = field(reset, "resetCodeField")
            code.forceActiveFocus()
            keyClick("1"); keyClick("2"); keyClick("3"); keyClick("4"); keyClick("5"); keyClick("6")
            compare(reset.flow.resetCode, "123456")
            field(reset, "passwordField").text = ""
            reset.flow.password = "secret"
            reset.flow.confirmPassword = "secreT"
            code.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => field(reset, "confirmPasswordField").activeFocus)
            compare(["displayName", "email", "resetCode", "password", "confirmPassword"]
                        .filter(field => reset.flow.shownProblems[field] !== ""), ["confirmPassword"])
        }

        function test_returnAndTheLinksDoNothingWhileASubmissionWorks() {
            const signIn = sheet("guest", "signIn")
            const before = AccountFixtures.signInCount()
            AccountFixtures.holdSignIn()
            field(signIn, "emailField").text = "ada@example.com"
            signIn.flow.email = "ada@example.com"
            signIn.flow.password = "correct horse"
            keyClick(Qt.Key_Return)
            tryVerify(() => signIn.flow.isWorking)
            tryVerify(() => AccountFixtures.signInCount() === before + 1)
            keyClick(Qt.Key_Return)
            mouseClick(findChild(signIn, "resetHereButton"))
            compare(signIn.flow.step, "signIn")
            verify(shown(signIn, "workingLine"))
            AccountFixtures.release()
            tryVerify(() => !signIn.flow.isWorking, 10000)
            compare(AccountFixtures.signInCount(), before + 1)
            // The banner fades in.
            tryVerify(() => shown(signIn, "failureBanner"))
        }

        function test_escapeCancelsAtAnyTime() {
            const signIn = sheet("guest", "signIn")
            const closes = []
            signIn.close.connect(() => closes.push(true))
            keyClick(Qt.Key_Escape)
            compare(closes.length, 1)
        }

        function test_theLegalLineAndTheFooterBelongToTheirSteps() {
            const signIn = sheet("guest", "signIn")
            verify(shown(signIn, "legalLine"))
            verify(shown(signIn, "privacyLink"))
            verify(!shown(signIn, "termsLink"), "a page that is not configured has no link")
            verify(!shown(signIn, "emailFooter"))
            signIn.flow.goTo("forgotPassword")
            verify(!shown(signIn, "legalLine"))
            verify(shown(signIn, "backToSignInButton"))
            mouseClick(findChild(signIn, "backToSignInButton"))
            compare(signIn.flow.step, "signIn")
            signIn.flow.goTo("profilePicture")
            verify(shown(signIn, "pictureEditor"))
            verify(!shown(signIn, "authDialog"))
        }
    }

    AccountTest {
        name: "CountryPicker"

        function test_aCodeOutsideTheListStaysShownUntilACountryIsChosen() {
            const listed = createTemporaryObject(pickerComponent, root, { selection: "us" })
            verify(listed.currentIndex >= 0)
            compare(listed.entries[listed.currentIndex].code, "us")
            verify(listed.entries[0].hasFlag)

            const upper = createTemporaryObject(pickerComponent, root, { selection: "US" })
            compare(upper.currentIndex, 0)
            compare(upper.entries[0].name, "US")
            verify(!upper.entries[0].hasFlag)
            const chosen = []
            upper.picked.connect(code => chosen.push(code))
            upper.activated(upper.entries.findIndex(entry => entry.code === "de"))
            compare(upper.selection, "de")
            compare(chosen, ["de"])
            verify(upper.entries[0].hasFlag, "the extra entry goes")

            // No country yet (a guest's): no blank entry, and the control reads its title as a placeholder.
            const empty = createTemporaryObject(pickerComponent, root, { selection: "" })
            compare(empty.currentIndex, -1)
            compare(empty.entries.length, CountryList.countries.length)
            const placeholder = findChild(empty, "placeholder")
            verify(placeholder.visible)
            compare(placeholder.text, "Country")
            verify(!findChild(listed, "placeholder").visible)
        }

        // Typed in quick succession, the letters make one prefix, closed or open; a letter that continues no
        // name starts a new search.
        function test_typingANamesStartFindsThatCountry() {
            const picker = createTemporaryObject(pickerComponent, root, { selection: "" })
            const chosen = []
            picker.picked.connect(code => chosen.push(code))
            picker.forceActiveFocus(Qt.TabFocusReason)
            for (const letter of "Germ")
                keyClick(letter)
            compare(picker.selection, "de")
            compare(chosen[chosen.length - 1], "de")
            keyClick("q")
            compare(picker.selection, "qa")

            picker.typedPrefix = ""
            picker.popup.open()
            tryVerify(() => picker.popup.opened)
            for (const letter of "swi")
                keyClick(letter)
            compare(picker.entries[picker.highlightedIndex].code, "ch")
            compare(picker.selection, "qa", "the open list only highlights")
        }
    }
}
