import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// One entry of a shelf card: cover, title, category and the footer line, all of it clickable.
Item {
    id: root

    property storeCard item
    readonly property bool isHovered: hover.hovered

    signal activated()

    implicitHeight: 112
    implicitWidth: 320
    Accessible.role: Accessible.Button
    Accessible.name: item.title !== "" && item.category !== "" ? item.title + ", " + item.category
                                                                 : item.title + item.category
    Accessible.description: footer.actionTitle(item.action)
    Accessible.onPressAction: activated()

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b, 0.05)
        opacity: root.isHovered ? 1 : 0

        Behavior on opacity {
            enabled: !Appearance.motionReduced
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    // Below the controls, so that a click on the get button opens the entry only once.
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: root.activated()
    }

    HoverHandler {
        id: hover
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 14

        AlbumCover {
            url: root.item.coverURL
            size: 96
            radius: 10
            Layout.alignment: Qt.AlignTop

            CoverFlightSource {
                albumID: root.item.isFolder ? "" : root.item.id
                url: root.item.coverURL
                radius: 10
            }
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.preferredHeight: 96
            Layout.maximumHeight: 96
            Layout.alignment: Qt.AlignTop

            RoleText {
                role: "bodyStrong"
                horizontalAlignment: Text.AlignLeft
                text: root.item.title
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoleText {
                visible: text !== ""
                role: "caption"
                horizontalAlignment: Text.AlignLeft
                text: root.item.category
                font: TextStyles.captionStrong()
                tint: ColorTokens.accent
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }
            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 4
            }
            StoreItemFooter {
                id: footer
                item: root.item
                compact: false
                spacing: 12
                Layout.fillWidth: true
                onActivated: root.activated()
            }
        }
    }
}
