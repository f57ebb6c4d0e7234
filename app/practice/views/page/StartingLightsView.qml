import QtQuick
import QtQuick.Layouts
import Keystrel.Results

// The five starting lights that count a run in, filling from the left in every writing direction.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    // Lamps lit from the left; 5 or more lights all, 0 or less none.
    property int lit: 0
    readonly property int lamps: 5
    // Each housing holds only the lamp that lights, for a row with little room.
    property bool compact: false
    // The row's height with whole housings.
    readonly property real wholeHeight: housings.count > 0 ? (housings.itemAt(0) as LightColumn).wholeHeight : 0

    implicitWidth: 400
    implicitHeight: row.implicitHeight

    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Starting lights")
    Accessible.description: qsTr("%1 of %2 on").arg(ResultTexts.integerText(Math.max(0, Math.min(root.lit, root.lamps))))
                                            .arg(ResultTexts.integerText(root.lamps))

    RowLayout {
        id: row
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, 400)
        spacing: 8

        Repeater {
            id: housings
            model: root.lamps

            LightColumn {
                required property int index
                objectName: "lightColumn"
                isOn: index < root.lit // qmllint disable unqualified
                compact: root.compact // qmllint disable unqualified
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}
