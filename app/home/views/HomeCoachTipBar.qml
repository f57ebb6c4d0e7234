import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI

// The slim bar with one coaching tip: a lightbulb, "Tip", the tip (at most two lines, cross-fading when
// it changes) and a round button that asks for the next one.
Item {
    id: root

    property string tip

    signal nextTip()

    implicitHeight: row.implicitHeight + 20
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Tip")

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    RowLayout {
        id: row
        x: 16
        y: 10
        width: root.width - 32
        spacing: 12

        SymbolImage {
            name: "lightbulb.min.fill"
            color: ColorTokens.timingSlow
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Accessible.ignored: true
        }
        RoleText {
            role: "bodyStrong"
            italic: true
            text: qsTr("Tip")
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: tipText.implicitHeight

            RoleText {
                id: tipText
                objectName: "tipText"
                width: parent.width
                role: "body"
                tint: ColorTokens.secondaryLabel
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight

                // The text fades out and back in with the new tip; the rest of the bar stays still.
                SequentialAnimation {
                    id: crossFade
                    NumberAnimation { target: tipText; property: "opacity"; to: 0; duration: 100; easing.type: Easing.OutQuad }
                    PropertyAction { target: tipText; property: "text"; value: root.tip }
                    NumberAnimation { target: tipText; property: "opacity"; to: 1; duration: 100; easing.type: Easing.OutQuad }
                }
            }
        }
        Item {
            Layout.minimumWidth: 12
        }
        T.AbstractButton {
            id: next
            objectName: "nextTipButton"
            implicitWidth: 26
            implicitHeight: 26
            focusPolicy: Qt.TabFocus
            FocusRing { outset: 2; radius: 6 }
            opacity: down ? 0.6 : 1
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Next tip")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Next tip")
            ToolTip.delay: 600
            // Only the circle around the symbol takes clicks.
            containmentMask: QtObject {
                function contains(point: point): bool {
                    const dx = point.x - 13
                    const dy = point.y - 13
                    return dx * dx + dy * dy <= 13 * 13
                }
            }
            onClicked: root.nextTip()

            contentItem: Item {
                SymbolImage {
                    anchors.centerIn: parent
                    name: "LeaderboardIcons/arrow.clockwise"
                    color: ColorTokens.secondaryLabel
                    width: 13
                    height: 13
                }
            }
            background: Item {}
        }
    }

    onTipChanged: {
        if (tipText.text === "" || Appearance.motionReduced)
            tipText.text = tip
        else
            crossFade.restart()
    }
    Component.onCompleted: tipText.text = tip
}
