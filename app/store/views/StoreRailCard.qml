import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// The album card of a rail: the cover, which zooms inside its frame and gains an accent border under the
// pointer, the title on two lines and the compact footer.
Item {
    id: root

    property storeCard item
    readonly property bool isHovered: hover.hovered

    signal activated()

    width: 160
    implicitWidth: 160
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: item.title
    Accessible.onPressAction: activated()

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }

    FontMetrics {
        id: titleMetrics
        font: TextStyles.font("bodyStrong")
    }

    ColumnLayout {
        id: column
        width: 160
        spacing: 8

        Item {
            objectName: "coverFrame"
            Layout.preferredWidth: 160
            Layout.preferredHeight: 160

            AlbumCover {
                url: root.item.coverURL
                size: 160
                radius: 13

                CoverFlightSource {
                    albumID: root.item.isFolder ? "" : root.item.id
                    url: root.item.coverURL
                    radius: 13
                }
            }
            // The zoom under the pointer: the same picture enlarged inside the unchanged rounded frame.
            CoverFillImage {
                objectName: "coverZoom"
                anchors.fill: parent
                url: root.item.coverURL
                points: 160
                radius: 13
                zoom: root.isHovered && !Appearance.motionReduced ? 1.05 : 1
                visible: hasImage && zoom > 1.0005

                Behavior on zoom {
                    SpringAnimation { spring: 9; damping: 0.85; epsilon: 0.0005 }
                }
            }
            Rectangle {
                anchors.fill: parent
                radius: 13
                color: "transparent"
                border.width: 1.5
                border.color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, root.isHovered ? 0.6 : 0)

                Behavior on border.color {
                    enabled: !Appearance.motionReduced
                    ColorAnimation { duration: 160; easing.type: Easing.OutQuad }
                }
            }
        }

        RoleText {
            role: "bodyStrong"
            horizontalAlignment: Text.AlignLeft
            text: root.item.title
            tint: root.isHovered ? ColorTokens.accent : undefined
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            verticalAlignment: Text.AlignTop
            Layout.fillWidth: true
            Layout.preferredHeight: titleMetrics.height * 2
        }

        StoreItemFooter {
            item: root.item
            compact: true
            spacing: 8
            Layout.fillWidth: true
            onActivated: root.activated()
        }
    }
}
