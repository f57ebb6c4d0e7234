import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// "Your Progress": the texts passed of the album as a capsule bar, green once every text is passed.
ColumnLayout {
    id: root

    property int passed: 0
    property int total: 0

    readonly property real fraction: total > 0 ? Math.min(1, passed / total) : 0
    readonly property bool done: total > 0 && passed >= total

    spacing: 8
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Your Progress")
    Accessible.description: AlbumTexts.progressCountText(passed, total)

    RowLayout {
        Layout.fillWidth: true
        RoleText {
            role: "subtitle"
            text: qsTr("Your Progress")
        }
        Item { Layout.fillWidth: true }
        RoleText {
            role: "caption"
            monospacedDigits: true
            text: AlbumTexts.progressCountText(root.passed, root.total)
        }
    }

    Rectangle {
        id: track
        Layout.fillWidth: true
        implicitHeight: 12
        radius: 6
        color: ColorTokens.skeleton

        Rectangle {
            objectName: "fill"
            height: parent.height
            radius: 6
            width: root.total <= 0 || root.fraction <= 0 ? 0 : Math.max(12, track.width * root.fraction)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.lighter(root.done ? AlbumTints.green : ColorTokens.accent, 1.15) }
                GradientStop { position: 1; color: root.done ? AlbumTints.green : ColorTokens.accent }
            }
            Behavior on width {
                enabled: !Appearance.motionReduced
                SpringAnimation { spring: 4; damping: 0.4; epsilon: 0.25 }
            }
        }
    }
}
