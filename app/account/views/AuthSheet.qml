import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Account

// The one dialog for signing in, creating an account, asking for a reset code, setting a new password with
// it and, right after an account was made, adding a profile picture. Everything it shows comes from its
// flow; it lays out the step, moves the keyboard focus and tells its presenter when to close.
Item {
    id: root

    property AuthFlowModel flow
    // The product's pages; an empty one has no link.
    property url privacyPolicyURL
    property url termsURL
    // The picture step's editor, which the presenter gives (the profile feature's ProfilePictureEditor, which
    // builds on this feature); it is handed the flow's account and reports a skip or a completed upload.
    property Component pictureEditor: null
    // The field that has the keyboard focus: "email", "password", "confirmPassword", "displayName",
    // "resetCode", or empty.
    property string focusField: ""

    // Asks the presenter to dismiss the sheet.
    signal close()
    signal openLink(url link)

    readonly property string step: flow ? flow.step : ""
    readonly property bool showsForm: step !== "profilePicture"
    readonly property bool hasPrivacyPolicy: `${privacyPolicyURL}` !== ""
    readonly property bool hasTerms: `${termsURL}` !== ""
    readonly property var fields: ({
        email: emailField, password: passwordField, confirmPassword: confirmField,
        displayName: nameField, resetCode: codeField
    })

    implicitWidth: showsForm ? dialog.implicitWidth : editor.implicitWidth
    implicitHeight: showsForm ? dialog.implicitHeight : editor.implicitHeight
    width: implicitWidth
    height: implicitHeight

    function focusOn(field) {
        const control = fields[field]
        if (control) {
            focusField = field
            control.forceActiveFocus()
        }
    }

    function focusFirstField() {
        focusOn(flow.isReentry ? "password" : (step === "register" ? "displayName" : "email"))
    }

    function submit() {
        flow.submit()
    }

    function go(next) {
        if (!flow.isWorking)
            flow.goTo(next)
    }

    Component.onCompleted: if (showsForm) focusFirstField()
    // A step change leaves the focus where it is, unless the control that had it went with the old step
    // (the button that changed it): then the keyboard would reach nothing.
    // qmllint disable type
    // Qt.callLater is a function; qmllint 6.4 cannot tell from its declaration.
    onStepChanged: Qt.callLater(() => {
        const focused = root.Window.activeFocusItem
        if (root.showsForm && (!focused || !focused.visible || !focused.activeFocusOnTab))
            root.focusFirstField()
    })
    // qmllint enable type

    Connections {
        target: root.flow
        function onSubmitted(signedIn) {
            if (signedIn) {
                if (root.flow.step !== "profilePicture")
                    root.close()
                return
            }
            if (!root.flow.showsProblems)
                return
            // The order of the fields on every form, so that the topmost field with a problem is chosen.
            for (const field of ["displayName", "email", "resetCode", "password", "confirmPassword"]) {
                if (root.flow.problems[field] !== "") {
                    root.focusOn(field)
                    return
                }
            }
        }
    }

    Loader {
        id: editor
        objectName: "pictureEditor"
        anchors.fill: parent
        visible: !root.showsForm
        sourceComponent: root.pictureEditor
        onLoaded: {
            item.account = Qt.binding(() => root.flow ? root.flow.account : null)
            item.allowsSkip = true
            item.offersCancel = false
            item.skip.connect(() => {
                root.flow.finishProfilePicture(true)
                root.close()
            })
            item.complete.connect(() => {
                root.flow.finishProfilePicture(false)
                root.close()
            })
        }
    }

    DialogScaffold {
        id: dialog
        objectName: "authDialog"
        visible: root.showsForm
        title: root.flow.title
        message: root.flow.subtitle
        width: 440
        cancelTitle: qsTr("Cancel")
        primaryTitle: root.flow.buttonTitle
        primaryTakesReturn: true
        isPrimaryEnabled: !root.flow.isWorking
        onCancel: root.close()
        onPrimary: root.submit()

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 16

            Behavior on implicitHeight {
                enabled: !Appearance.motionReduced
                NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
            }

            Banner {
                objectName: "failureBanner"
                visible: opacity > 0
                opacity: root.flow.failure !== "" ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                severity: "error"
                title: qsTr("Oops!")
                message: root.flow.failure
                Layout.fillWidth: true
            }

            Banner {
                objectName: "noticeBanner"
                visible: opacity > 0
                opacity: root.flow.notice !== "" ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 150 } }
                severity: "success"
                title: root.flow.notice
                Layout.fillWidth: true
            }

            ColumnLayout {
                objectName: "form"
                spacing: 16
                enabled: !root.flow.isWorking
                Layout.fillWidth: true

                FormField {
                    visible: root.step === "register"
                    label: qsTr("Display Name")
                    error: root.flow.shownProblems.displayName
                    Layout.fillWidth: true
                    RoundedTextField {
                        id: nameField
                        objectName: "displayNameField"
                        width: parent.width
                        accessibleName: qsTr("Display Name")
                        placeholderText: qsTr("Display Name")
                        text: root.flow.displayName
                        onTextEdited: root.flow.displayName = text
                        onActiveFocusChanged: if (activeFocus) root.focusField = "displayName"
                    }
                }

                FormField {
                    visible: root.step !== "resetPassword"
                    label: qsTr("Email")
                    error: root.flow.shownProblems.email
                    Layout.fillWidth: true
                    RoundedTextField {
                        id: emailField
                        objectName: "emailField"
                        width: parent.width
                        accessibleName: qsTr("Email")
                        placeholderText: "name@example.com"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText
                        enabled: !root.flow.isReentry
                        text: root.flow.email
                        onTextEdited: root.flow.email = text
                        onActiveFocusChanged: if (activeFocus) root.focusField = "email"
                    }
                    // Takes no room where it is not shown. The holder gives up the height: a wrapping text whose
                    // own height is set lays itself out again for it, and would ask for its height once more.
                    footer: Item {
                        objectName: "emailFooter"
                        visible: root.step === "register"
                        height: visible ? emailFooterText.implicitHeight : 0
                        width: parent ? parent.width : 0

                        RoleText {
                            id: emailFooterText
                            width: parent.width
                            role: "caption"
                            text: qsTr("You can use the email for online competitions, certificates, invoices, and more")
                            wrapMode: Text.Wrap
                        }
                    }
                }

                FormField {
                    visible: root.step === "resetPassword"
                    label: qsTr("Confirmation Code")
                    error: root.flow.shownProblems.resetCode
                    Layout.fillWidth: true
                    RoundedTextField {
                        id: codeField
                        objectName: "resetCodeField"
                        width: parent.width
                        accessibleName: qsTr("Confirmation Code")
                        placeholderText: "123456"
                        monospacedDigits: true
                        inputMethodHints: Qt.ImhNoPredictiveText
                        text: root.flow.resetCode
                        onTextEdited: root.flow.resetCode = text
                        onActiveFocusChanged: if (activeFocus) root.focusField = "resetCode"
                    }
                }

                FormField {
                    id: passwordFormField
                    visible: root.step !== "forgotPassword"
                    label: root.step === "resetPassword" ? qsTr("New Password") : qsTr("Password")
                    error: root.flow.shownProblems.password
                    Layout.fillWidth: true
                    RoundedTextField {
                        id: passwordField
                        objectName: "passwordField"
                        width: parent.width
                        secure: true
                        accessibleName: passwordFormField.label
                        placeholderText: passwordFormField.label
                        text: root.flow.password
                        onTextEdited: root.flow.password = text
                        onActiveFocusChanged: if (activeFocus) root.focusField = "password"
                    }
                }

                FormField {
                    visible: root.step === "resetPassword"
                    label: qsTr("Confirm Password")
                    error: root.flow.shownProblems.confirmPassword
                    Layout.fillWidth: true
                    RoundedTextField {
                        id: confirmField
                        objectName: "confirmPasswordField"
                        width: parent.width
                        secure: true
                        accessibleName: qsTr("Confirm Password")
                        placeholderText: qsTr("Confirm Password")
                        text: root.flow.confirmPassword
                        onTextEdited: root.flow.confirmPassword = text
                        onActiveFocusChanged: if (activeFocus) root.focusField = "confirmPassword"
                    }
                }

                FormField {
                    visible: root.step === "register"
                    label: qsTr("Country")
                    Layout.fillWidth: true
                    CountryPicker {
                        objectName: "countryPicker"
                        // At the leading edge, as the fields above it are.
                        anchors.left: parent.left
                        selection: root.flow.country
                        onPicked: code => root.flow.country = code
                    }
                    footer: RoleText {
                        width: parent ? parent.width : 0
                        role: "caption"
                        text: qsTr("Represent your country in the leaderboard")
                        wrapMode: Text.Wrap
                    }
                }
            }

            ColumnLayout {
                objectName: "links"
                spacing: 8
                Layout.fillWidth: true

                RowLayout {
                    visible: root.step === "signIn"
                    spacing: 4
                    RoleText {
                        role: "caption"
                        text: qsTr("Forgot your password?")
                    }
                    StandardButtonStyle {
                        objectName: "resetHereButton"
                        text: qsTr("Reset here")
                        onClicked: root.go("forgotPassword")
                    }
                }
                StandardButtonStyle {
                    objectName: "createNewAccountButton"
                    visible: root.step === "signIn" && !root.flow.isReentry
                    text: qsTr("Create a new account")
                    onClicked: if (!root.flow.isReentry) root.go("register")
                }
                StandardButtonStyle {
                    objectName: "haveAccountButton"
                    visible: root.step === "register"
                    text: qsTr("I already have an account")
                    onClicked: root.go("signIn")
                }
                StandardButtonStyle {
                    objectName: "backToSignInButton"
                    visible: root.step === "forgotPassword" || root.step === "resetPassword"
                    text: qsTr("Back to sign in")
                    onClicked: root.go("signIn")
                }

                RowLayout {
                    objectName: "legalLine"
                    visible: (root.step === "signIn" || root.step === "register")
                             && (root.hasPrivacyPolicy || root.hasTerms)
                    spacing: 4
                    RoleText {
                        role: "caption"
                        text: qsTr("Check out our")
                    }
                    LinkText {
                        objectName: "privacyLink"
                        visible: root.hasPrivacyPolicy
                        text: qsTr("Privacy Policy")
                        onActivated: root.openLink(root.privacyPolicyURL)
                    }
                    RoleText {
                        visible: root.hasPrivacyPolicy && root.hasTerms
                        role: "caption"
                        text: "\u00B7"
                        Accessible.ignored: true
                    }
                    LinkText {
                        objectName: "termsLink"
                        visible: root.hasTerms
                        text: qsTr("Terms of Service")
                        onActivated: root.openLink(root.termsURL)
                    }
                }

                RowLayout {
                    objectName: "workingLine"
                    visible: root.flow.isWorking
                    spacing: 8
                    BusyIndicator {
                        running: root.flow.isWorking
                        implicitWidth: 16
                        implicitHeight: 16
                    }
                    RoleText {
                        role: "caption"
                        text: qsTr("One moment...")
                    }
                }
            }
        }
    }
}
