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
    readonly property FocusReturn signOutFocus: FocusReturn {}

    function signOut() {
        if (isSigningOut)
            return
        if (signOutButton.activeFocus)
            signOutFocus.keep(signOutButton)
        isSigningOut = true
        account.signOut(function() {
            root.isSigningOut = false
            // Once the state it ends in shows its buttons.
            Qt.callLater(() => root.signOutFocus.giveBack(Qt.OtherFocusReason))
        })
    }

    spacing: 8
    enabled: account.isStarted

    AccentButtonStyle {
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
        objectName: "createAccountButton"
        visible: root.accountState === "noAccount" || root.accountState === "guest"
        enabled: root.account.isServiceConfigured
        text: qsTr("Create Account")
        onClicked: root.open("register")
    }
    StandardButtonStyle {
        objectName: "signInButton"
        visible: root.accountState === "noAccount" || root.accountState === "guest"
        enabled: root.account.isServiceConfigured
        text: qsTr("Sign In")
        onClicked: root.open("signIn")
    }
}
