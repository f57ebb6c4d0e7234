import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Settings

// The daily reminder's switch. Whether notifications can be shown is read when the row is made and each
// time the switch changes; while the reminder is on and no notification service runs, the row says so and
// offers the desktop's notification settings when it knows them. Nothing is asked of the user or the
// desktop, and the switch is never turned back.
SettingRow {
    id: root

    property AppSettings settings
    property NotificationAccess notifications
    // "notDetermined" until the first answer, then "authorized" or "denied".
    property string status: "notDetermined"
    // Answers to an earlier question are dropped.
    property int question: 0
    readonly property bool showsWarning: settings.remindersEnabled && status === "denied"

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
    note: showsWarning ? qsTr("No notification service is running on this desktop, so Keystrel cannot show its reminder.") : ""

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
