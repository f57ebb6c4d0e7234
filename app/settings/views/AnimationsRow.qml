import QtQuick
import Keystrel.UI
import Keystrel.Settings

// The switch of the application's own animations. While the desktop asks for reduced motion the switch
// shows off and takes no change, and the stored setting is kept for when the desktop allows motion again.
SettingRow {
    id: root

    property AppSettings settings

    emoji: "sparkles"
    title: qsTr("Animations")
    description: qsTr("Enable or disable motion and hover effects across the app")
    note: Appearance.reduceMotion ? qsTr("Turned off by your desktop. Turn animations back on in your desktop's appearance or accessibility settings to use this.")
                                  : ""

    ToggleSwitch {
        objectName: "animationsSwitch"
        accessibleName: root.title
        checked: !Appearance.reduceMotion && root.settings.animationsEnabled
        enabled: !Appearance.reduceMotion
        onToggled: {
            root.settings.animationsEnabled = checked
            checked = Qt.binding(() => !Appearance.reduceMotion && root.settings.animationsEnabled)
        }
    }
}
