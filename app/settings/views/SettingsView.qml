import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings
import Keystrel.Account

// The settings sheet: the account, privacy, appearance, notification, help, support and about sections in one
// scrolling form, over the "Done" bar. It keeps no settings of its own: every row writes to its model at
// once, so closing the sheet in any way keeps every change made.
Item {
    id: root

    property AppSettings settings
    property AccountModel account
    property InterfaceLanguageSetting interfaceLanguage
    property NotificationAccess notifications
    // An empty address has no link.
    property aboutLinks aboutLinks

    signal done()
    signal openTour()
    signal openLink(url link)

    readonly property real minimumWidth: 520
    readonly property real maximumWidth: 900
    readonly property real minimumHeight: 360
    // The sheet's corners, which the window's sheet frame rounds.
    readonly property real cornerRadius: 13
    // A donation page always comes with a name to show, its host when none is configured.
    readonly property bool hasSupport: root.aboutLinks.donationName !== ""
    readonly property var themes: [
        { title: qsTr("System"), value: "system" },
        { title: qsTr("Light"), value: "light" },
        { title: qsTr("Dark"), value: "dark" }
    ]

    // Ideally 600 × 640; the window keeps it between the bounds.
    implicitWidth: Math.max(minimumWidth, Math.min(maximumWidth, 600))
    implicitHeight: Math.max(minimumHeight, Math.min(640, (Window.height > 0 ? Window.height : 840) - 48))
    width: implicitWidth
    height: implicitHeight

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Settings")

    Flickable {
        id: scroller
        objectName: "settingsScroller"
        // Scrolled rows go out of sight below the sheet's rounded top and its border, not across them.
        anchors.top: parent.top
        anchors.topMargin: root.cornerRadius
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        contentWidth: width
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        GroupedForm {
            id: form
            objectName: "settingsForm"
            width: scroller.width
            // The form's top padding, less the room above the scrolling rows.
            topPadding: 20 - root.cornerRadius
            leftPadding: 8 + 20
            rightPadding: 8 + 20

            FormSection {
                objectName: "accountSection"
                title: qsTr("Account")
                width: form.width - form.leftPadding - form.rightPadding

                AccountSection {
                    account: root.account
                    privacyPolicyURL: root.aboutLinks.privacyPolicy
                    termsURL: root.aboutLinks.terms
                    onOpenLink: link => root.openLink(link)
                }
                ProfilePictureRow { account: root.account }
                DisplayNameRow { objectName: "displayNameRow"; account: root.account }
                CountryRow { objectName: "countryRow"; account: root.account }
            }

            FormSection {
                objectName: "privacySection"
                title: qsTr("Privacy")
                width: form.width - form.leftPadding - form.rightPadding

                ServerToggleRow {
                    objectName: "showsDetailsRow"
                    emoji: "eyes"
                    title: qsTr("Show My Details Online")
                    description: qsTr("Disable to hide your name and photo from the leaderboard. Only your country and WPM will be shown.")
                    offlineProblem: qsTr("Internet required to change visibility settings")
                    flag: "showsDetails"
                    account: root.account
                }
                ServerToggleRow {
                    objectName: "sendsUpdatesRow"
                    emoji: "barChart"
                    title: qsTr("Send Me Statistical Updates")
                    description: qsTr("Receive statistical updates to help you track your typing performance and monitor your improvement over time.")
                    offlineProblem: qsTr("Internet required to change send me statistical settings")
                    flag: "sendsUpdates"
                    account: root.account
                }
                SettingRow {
                    emoji: "locked"
                    title: qsTr("Share Anonymous Usage Data")
                    description: qsTr("Send crash reports and how the app is used, without your name or email, to help us fix problems and improve Keystrel.")

                    ToggleSwitch {
                        objectName: "usageDataSwitch"
                        accessibleName: qsTr("Share Anonymous Usage Data")
                        checked: root.settings.shareUsageData
                        onToggled: {
                            root.settings.shareUsageData = checked
                            checked = Qt.binding(() => root.settings.shareUsageData)
                        }
                    }
                }
            }

            FormSection {
                objectName: "appearanceSection"
                title: qsTr("Appearance")
                width: form.width - form.leftPadding - form.rightPadding

                SettingRow {
                    emoji: "paintbrush"
                    title: qsTr("Theme")

                    MenuPicker {
                        objectName: "themePicker"
                        accessibleName: qsTr("Theme")
                        options: root.themes
                        value: root.settings.theme
                        onPicked: theme => {
                            root.settings.theme = theme
                            value = Qt.binding(() => root.settings.theme)
                        }
                    }
                }
                AnimationsRow { settings: root.settings }
                InterfaceLanguageRow { language: root.interfaceLanguage }
            }

            FormSection {
                objectName: "notificationsSection"
                title: qsTr("Notifications")
                width: form.width - form.leftPadding - form.rightPadding

                ReminderRow {
                    objectName: "reminderRow"
                    settings: root.settings
                    notifications: root.notifications
                }
            }

            FormSection {
                objectName: "helpSection"
                title: qsTr("Help")
                width: form.width - form.leftPadding - form.rightPadding

                SettingRow {
                    emoji: "rocket"
                    title: qsTr("Keystrel Features Tour")

                    StandardButtonStyle {
                        objectName: "openTourButton"
                        text: qsTr("Open Welcome Tour")
                        onClicked: root.openTour()
                    }
                }
            }

            // Without a donation page there is nothing to support through, and the section is left out.
            FormSection {
                objectName: "supportSection"
                visible: root.hasSupport
                title: qsTr("Support")
                width: form.width - form.leftPadding - form.rightPadding

                SettingRow {
                    emoji: "moneyBag"
                    title: qsTr("Liked the product?")
                    description: qsTr("Consider supporting the developer through %1").arg(root.aboutLinks.donationName)

                    LinkText {
                        objectName: "donationLink"
                        text: root.aboutLinks.donationName
                        onActivated: root.openLink(root.aboutLinks.donation)
                    }
                }
            }

            FormSection {
                objectName: "aboutSection"
                width: form.width - form.leftPadding - form.rightPadding

                AboutSection {
                    settings: root.settings
                    links: root.aboutLinks
                    onOpenLink: link => root.openLink(link)
                }
            }
        }
    }

    Rectangle {
        id: bar
        objectName: "doneBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: doneButton.implicitHeight + 24
        // The sheet's lower corners are round; its upper edge is square under the divider.
        radius: 13
        color: Qt.rgba(ColorTokens.windowBackground.r, ColorTokens.windowBackground.g,
                       ColorTokens.windowBackground.b, 0.92)

        Rectangle {
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            width: parent.width
            height: 1
            color: ColorTokens.separator
        }

        AccentButtonStyle {
            id: doneButton
            objectName: "doneButton"
            anchors.right: parent.right
            anchors.rightMargin: 28
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Done")
            onClicked: root.done()
        }
    }
}
