import QtQuick
import Keystrel.UI

// One figure of the album's statistics: its caption with a symbol, the figure (or a bone while loading)
// and the line under it. `AlbumStatsCard` draws the tile's background, behind all of its tiles.
Item {
    id: root

    property string title
    property string systemImage
    property string value
    property string unit
    property color tint: ColorTokens.accent
    property bool isPlaceholder: false

    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + (isPlaceholder ? "" : value) + ", " + unit

    Column {
        id: column
        x: 14
        y: 12
        width: root.width - 28
        spacing: 6

        Row {
            spacing: 6
            SymbolImage {
                name: root.systemImage
                color: root.tint
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                role: "caption"
                text: root.title
                elide: Text.ElideRight
            }
        }

        Item {
            width: parent.width
            height: zero.implicitHeight

            RoleText {
                id: zero
                role: "titleLarge"
                monospacedDigits: true
                text: "0"
                opacity: 0
            }
            Bone {
                visible: root.isPlaceholder
                implicitWidth: 56
                implicitHeight: 22
                radius: 5
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                objectName: "figure"
                visible: !root.isPlaceholder
                role: "titleLarge"
                monospacedDigits: true
                text: root.value
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.7)
                elide: Text.ElideRight
            }
        }

        RoleText {
            role: "caption"
            tint: Qt.rgba(ColorTokens.secondaryLabel.r, ColorTokens.secondaryLabel.g, ColorTokens.secondaryLabel.b, 0.8)
            text: root.unit
            width: parent.width
            elide: Text.ElideRight
        }
    }
}
