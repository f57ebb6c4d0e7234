import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account
import Keystrel.Profile

// The account's state at the top of the settings: who is signed in, the sign-in buttons, and a banner for
// a guest or an ended session. A sign-in flow opens its sheet over the settings.
Item {
    id: root

    property AccountModel account
    property url privacyPolicyURL
    property url termsURL
    // The sign-in flow whose sheet is shown, or null; the sheet shows once the flow is in place.
    property AuthFlowModel flow: null
    property bool showsFlow: false

    signal openLink(url link)

    readonly property string accountState: account.state

    function openFlow(step) {
        flow = account.authFlow(step)
        showsFlow = true
    }
    function closeFlow() {
        showsFlow = false
        flow = null
    }

    width: parent ? parent.width : implicitWidth
    implicitHeight: column.implicitHeight + 8 + 24
    height: implicitHeight

    ColumnLayout {
        id: column
        x: 12
        y: 4 + 12
        width: root.width - 24
        spacing: 12

        RowLayout {
            spacing: 12
            Layout.fillWidth: true

            AccountIdentity {
                account: root.account
                Layout.fillWidth: true
            }
            AccountActions {
                objectName: "accountActions"
                account: root.account
                onOpen: step => root.openFlow(step)
            }
        }

        Banner {
            objectName: "sessionEndedBanner"
            visible: root.accountState === "sessionEnded"
            severity: "warning"
            title: qsTr("Your session has ended")
            message: qsTr("Sign in again to keep syncing your runs.")
            Layout.fillWidth: true
        }
        Banner {
            objectName: "guestBanner"
            visible: root.accountState === "guest" || root.accountState === "noAccount"
            severity: "info"
            title: qsTr("You're using Keystrel as a guest")
            message: root.account.isServiceConfigured
                     ? qsTr("As a guest user, you can access all main features like the Leaderboard and Ranked Races but advanced features like smart insights, syncing across devices, and future competitions won't be available for guests. You can easily create a free account from the Create Account button.")
                     : qsTr("This copy of Keystrel works offline: your runs are kept on this computer. The Leaderboard, Ranked Races and albums need an account on a Keystrel service, which this copy is not set up to reach.")
            Layout.fillWidth: true
        }
    }

    SheetFrame {
        objectName: "settingsAuthSheet"
        framed: false
        shown: root.showsFlow
        onDismissed: root.closeFlow()

        // qmllint disable unqualified
        // Made in this file's context, where `root` is always found; qmllint 6.4 takes every id outside an
        // inline component for unqualified.
        sheet: Component {
            AuthSheet {
                flow: root.flow
                privacyPolicyURL: root.privacyPolicyURL
                termsURL: root.termsURL
                pictureEditor: Component { ProfilePictureEditor {} }
                // Made with the flow of its opening, which it keeps while it closes.
                Component.onCompleted: flow = flow
            }
        }
        // qmllint enable unqualified
        onSheetItemChanged: {
            const authSheet = sheetItem as AuthSheet
            if (!authSheet)
                return
            authSheet.close.connect(() => root.closeFlow())
            authSheet.openLink.connect(link => root.openLink(link))
        }
    }
}
