import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account

// The account's buttons: sign in again or out after an ended session, sign out when signed in, and create an
// account or sign in as a guest. Disabled until the launch has started the session; without a service
// nobody can sign in.
RowLayout {
    id: root

    property AccountModel account
    // A sign-out started here is running.
    property bool isSigningOut: false
    readonly property string accountState: account.state

    // Asks the presenter to start a sign-in flow at the step ("signIn" or "register").
    signal open(string step)

    // The Sign Out button goes with the state it stood for, and would leave the keyboard nowhere: once the
    // sign-out is over, the first button of the new state takes it, with its ring when the keyboard pressed
    // it.
    property bool handsOverKeyboard: false
    property bool signedOutByKeyboard: false

    function signOut() {
        if (isSigningOut)
            return
        handsOverKeyboard = signOutButton.activeFocus
        signedOutByKeyboard = signOutButton.visualFocus
        isSigningOut = true
        account.signOut(function() {
            root.isSigningOut = false
            // Once the state it ends in shows its buttons.
            Qt.callLater(root.handOverKeyboard)
        })
    }

    function handOverKeyboard() {
        if (!handsOverKeyboard)
            return
        handsOverKeyboard = false
        for (const button of [signInAgainButton, signOutButton, createAccountButton, signInButton]) {
            if (button.visible && button.enabled) {
                button.forceActiveFocus(signedOutByKeyboard ? Qt.TabFocusReason : Qt.OtherFocusReason)
                return
            }
        }
    }

    spacing: 8
    enabled: account.isStarted

    AccentButtonStyle {
        id: signInAgainButton
        objectName: "signInAgainButton"
        visible: root.accountState === "sessionEnded"
        text: qsTr("Sign In Again")
        onClicked: root.open("signIn")
    }
    StandardButtonStyle {
        id: signOutButton
        objectName: "signOutButton"
        visible: root.accountState === "sessionEnded" || root.accountState === "signedIn"
        enabled: !root.isSigningOut
        text: qsTr("Sign Out")
        onClicked: root.signOut()
    }
    AccentButtonStyle {
        id: createAccountButton
        objectName: "createAccountButton"
        visible: root.accountState === "noAccount" || root.accountState === "guest"
        enabled: root.account.isServiceConfigured
        text: qsTr("Create Account")
        onClicked: root.open("register")
    }
    StandardButtonStyle {
        id: signInButton
        objectName: "signInButton"
        visible: root.accountState === "noAccount" || root.accountState === "guest"
        enabled: root.account.isServiceConfigured
        text: qsTr("Sign In")
        onClicked: root.open("signIn")
    }
}
