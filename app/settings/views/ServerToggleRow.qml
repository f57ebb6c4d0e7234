import QtQuick
import Keystrel.UI
import Keystrel.Account
import Keystrel.Settings

// A switch whose value lives on the service. It shows the value asked for while the change is on its way,
// takes no second change meanwhile, and says beneath itself why a change failed.
Column {
    id: root

    property string emoji
    property string title
    property string description
    // Already in the interface language.
    property string offlineProblem
    // "showsDetails" or "sendsUpdates".
    property string flag
    property AccountModel account

    readonly property alias toggle: toggle

    width: parent ? parent.width : implicitWidth

    ServerToggle {
        id: toggle
        account: root.account
        flag: root.flag
        offlineProblem: root.offlineProblem
    }

    SettingRow {
        emoji: root.emoji
        title: root.title
        description: root.description

        ToggleSwitch {
            objectName: "serverSwitch"
            accessibleName: root.title
            checked: toggle.shownValue
            enabled: !toggle.isLocked
            onToggled: {
                toggle.change(checked)
                checked = Qt.binding(() => toggle.shownValue)
            }
        }
    }

    ProblemLine {
        objectName: "problem"
        text: toggle.problem
    }
}
