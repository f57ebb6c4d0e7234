import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T
import Keystrel.UI

// One accent of the editor: its stroke drawn small, or a "none" sign, over its name.
T.AbstractButton {
    id: chip

    property string name
    // The accent's path in a box 100 wide and 12 high; empty for no accent.
    property string path
    property bool isSelected: false

    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.selected: isSelected

    contentItem: Column {
        spacing: 4

        Item {
            width: 52
            height: 12
            anchors.horizontalCenter: parent.horizontalCenter

            Shape {
                visible: chip.path !== ""
                width: 100
                height: 12
                antialiasing: true
                transform: Scale { xScale: 0.52; yScale: 1 }

                ShapePath {
                    strokeColor: ColorTokens.label
                    strokeWidth: 2.5
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    joinStyle: ShapePath.RoundJoin
                    PathSvg { path: chip.path === "" ? "M0,0" : chip.path }
                }
            }
            SymbolImage {
                visible: chip.path === ""
                anchors.centerIn: parent
                width: 12
                height: 12
                name: "ProfileIcons/nosign"
                color: ColorTokens.secondaryLabel
            }
        }
        RoleText {
            anchors.horizontalCenter: parent.horizontalCenter
            role: "caption"
            text: chip.name
        }
    }

    background: Rectangle {
        radius: 8
        color: ColorTokens.cardFillSecondary
        border.width: chip.isSelected ? 2 : 1
        border.color: chip.isSelected ? ColorTokens.accent : ColorTokens.cardStroke
    }

    FocusRing { radius: 8 }
}
