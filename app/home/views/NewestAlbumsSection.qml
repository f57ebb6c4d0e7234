import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Home
import Keystrel.Albums

// The store's newest albums as one row of cover tiles that scrolls sideways, with a link to the store.
// While nothing has arrived yet, placeholder tiles stand in.
CardSurface {
    id: root

    // The home model's newest homeAlbum values.
    property var albums: []
    property bool isLoading: false

    signal openAlbum(string albumID)
    signal openStore()

    kind: "card"

    component Tile: AbstractButton {
        id: tile

        required property homeAlbum modelData

        implicitWidth: 164
        implicitHeight: tileColumn.implicitHeight
        hoverEnabled: true
        Accessible.name: modelData.title
        // The lint of Qt 6.4 cannot see the file's ids from inside an inline component, where QML can.
        onClicked: root.openAlbum(modelData.id) // qmllint disable unqualified

        // The tile's content is made with the button either way: its ids cost no deferral worth keeping.
        contentItem: Column { // qmllint disable deferred-property-id
            id: tileColumn
            width: 164
            spacing: 8

            Item {
                width: 164
                height: 164
                clip: true

                AlbumCover {
                    url: tile.modelData.coverURL
                    size: 164
                    radius: 13
                    scale: tile.hovered ? 1.05 : 1
                    Behavior on scale {
                        enabled: !Appearance.motionReduced
                        SpringAnimation { spring: 6; damping: 0.6; epsilon: 0.001 }
                    }
                }
                Rectangle {
                    width: 164
                    height: 82
                    Accessible.ignored: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.45) }
                        GradientStop { position: 1; color: "transparent" }
                    }
                }
                Rectangle {
                    x: 8
                    y: 8
                    implicitWidth: kindText.implicitWidth + 16
                    implicitHeight: kindText.implicitHeight + 6
                    radius: height / 2
                    color: Qt.rgba(0, 0, 0, 0.55)
                    Text {
                        id: kindText
                        anchors.centerIn: parent
                        text: tile.modelData.kindTag
                        textFormat: Text.PlainText
                        font: TextStyles.systemFont(10, Font.DemiBold)
                        color: "white"
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 13
                    color: "transparent"
                    border.width: tile.hovered ? 1.5 : 1
                    border.color: tile.hovered ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.65)
                                               : ColorTokens.cardStroke
                    Behavior on border.color { ColorAnimation { duration: 160; easing.type: Easing.OutQuad } }
                }
            }
            RoleText {
                width: 164
                role: "bodyStrong"
                text: tile.modelData.title
                tint: tile.hovered ? ColorTokens.accent : undefined
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Row {
                spacing: 6
                RoleText {
                    role: "caption"
                    text: tile.modelData.textsText
                }
                Row {
                    visible: tile.modelData.ratingText !== ""
                    spacing: 3
                    anchors.verticalCenter: parent.verticalCenter
                    SymbolImage {
                        name: "star.fill"
                        color: "#F5C518"
                        width: 11
                        height: 11
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    RoleText {
                        role: "caption"
                        text: tile.modelData.ratingText
                    }
                }
            }
        }
        background: Item {}
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 16

        SectionHeader {
            title: qsTr("Newest Albums")
            Layout.fillWidth: true

            SectionLinkButton {
                title: qsTr("See all")
                onClicked: root.openStore()
            }
        }

        ListView {
            id: row
            objectName: "albumRow"
            orientation: ListView.Horizontal
            spacing: 16
            clip: true
            leftMargin: 4
            rightMargin: 4
            topMargin: 4
            implicitHeight: 164 + 8 + 20 + 8 + 18 + 8
            Layout.fillWidth: true
            boundsBehavior: Flickable.StopAtBounds
            visible: !(root.isLoading && root.albums.length === 0)
            model: root.albums
            delegate: Tile {}
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOff }
        }

        Row {
            objectName: "placeholders"
            visible: root.isLoading && root.albums.length === 0
            spacing: 16
            leftPadding: 4
            topPadding: 4
            clip: true
            Layout.fillWidth: true
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Loading newest albums")

            Repeater {
                // Made only while loading: the placeholders would stay behind, hidden, for good.
                model: root.isLoading && root.albums.length === 0 ? 6 : 0
                Column {
                    spacing: 8
                    Accessible.ignored: true
                    Bone { width: 164; height: 164; radius: 13 }
                    Bone { width: 120; height: 14; radius: 5 }
                    Bone { width: 72; height: 11; radius: 5 }
                }
            }
        }
    }
}
