import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings

// The daily reminder's switch, with the sound the reminder plays. Whether notifications can be shown is read
// when the row is made and each time the switch changes; while the reminder is on and no notification service
// runs, the row says so and offers the running desktop's own notification settings, or says where to look
// when it has none. While the reminder is on and no user service manager can show it once Keystrel is closed,
// the row says that too. Nothing is asked of the user or the desktop, and the switch is never turned back.
SettingRow {
    id: root

    property AppSettings settings
    property NotificationAccess notifications
    // "notDetermined" until the first answer, then "authorized" or "denied".
    property string status: "notDetermined"
    // Answers to an earlier question are dropped.
    property int question: 0
    readonly property bool showsWarning: settings.remindersEnabled && status === "denied"
    readonly property bool showsOnlyWhileOpen: settings.remindersEnabled && status === "authorized"
                                               && !notifications.remindsWhileClosed

    function refresh() {
        const asked = ++question
        notifications.query(root, answer => {
            if (asked === root.question)
                root.status = answer
        })
    }

    emoji: "bell"
    title: qsTr("Reminder Notification")
    description: qsTr("Allow or deny Keystrel permission to send one daily notification reminding you to practice")
                 + "\n" + qsTr("It plays your desktop's notification sound, where its notifications have one.")
    note: {
        if (showsWarning) {
            const missing = qsTr("No notification service is running on this desktop, so Keystrel cannot show its reminder.")
            return notifications.canOpenSettings
                ? missing
                : missing + " " + qsTr("Turn notifications on in your desktop's own settings, or install a notification service such as dunst.")
        }
        return showsOnlyWhileOpen
            ? qsTr("No user service manager (systemd) runs here, so the reminder shows only while Keystrel is open.")
            : ""
    }

    Component.onCompleted: refresh()

    Connections {
        target: root.settings
        function onRemindersEnabledChanged() { root.refresh() }
    }

    ColumnLayout {
        spacing: 8

        ToggleSwitch {
            objectName: "reminderSwitch"
            accessibleName: root.title
            checked: root.settings.remindersEnabled
            Layout.alignment: Qt.AlignRight
            onToggled: {
                root.settings.remindersEnabled = checked
                checked = Qt.binding(() => root.settings.remindersEnabled)
            }
        }
        StandardButtonStyle {
            objectName: "openNotificationSettings"
            visible: root.showsWarning && root.notifications.canOpenSettings
            text: qsTr("Open Settings")
            Layout.alignment: Qt.AlignRight
            // The small control size, beside the note it answers.
            font: TextStyles.font("caption")
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            topPadding: 4
            bottomPadding: 4
            leftPadding: 14
            rightPadding: 14
            onClicked: root.notifications.openSettings()
        }
    }
}
