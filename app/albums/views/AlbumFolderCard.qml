import QtQuick
import Keystrel.UI
import Keystrel.Albums

// The tile of one store folder: a mosaic of up to four covers, its name and its number of albums.
Item {
    id: root

    property string name
    property int albumsCount: 0
    property var coverURLs: []

    signal clicked()

    readonly property var covers: coverURLs.slice(0, 4)

    width: 150
    implicitWidth: 150
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: clicked()

    Column {
        id: column
        width: 150
        spacing: 8

        Rectangle {
            width: 150
            height: 150
            radius: 13
            color: ColorTokens.cardFillSecondary

            Grid {
                anchors.centerIn: parent
                visible: root.covers.length >= 2
                columns: 2
                spacing: 4

                Repeater {
                    model: root.covers.length >= 2 ? 4 : 0
                    AlbumCover {
                        required property int index
                        // Qt 6.4's lint takes the file's names for unknown inside a delegate or a component, here and below.
                        url: index < root.covers.length ? root.covers[index] : "" // qmllint disable unqualified
                        size: 64
                        radius: 6
                    }
                }
            }

            AlbumCover {
                anchors.centerIn: parent
                visible: root.covers.length < 2
                url: root.covers.length === 1 ? root.covers[0] : ""
                size: 132
                radius: 10
            }

            Rectangle {
                anchors.fill: parent
                radius: 13
                color: "transparent"
                border.width: 1
                border.color: ColorTokens.cardStroke
            }
        }

        Row {
            spacing: 6
            width: 150

            SymbolImage {
                name: "folder.fill"
                color: ColorTokens.label
                width: 14
                height: 14
                anchors.verticalCenter: parent.verticalCenter
            }
            RoleText {
                // At the leading edge of the interface's direction, whatever the direction of the text itself.
                horizontalAlignment: Text.AlignLeft
                role: "bodyStrong"
                text: root.name
                width: 150 - 20
                elide: Text.ElideRight
            }
        }

        RoleText {
            role: "caption"
            text: AlbumTexts.albumsCountText(root.albumsCount)
            width: 150
            horizontalAlignment: Text.AlignLeft
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: root.clicked()
    }
}
