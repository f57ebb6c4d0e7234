import QtQuick
import Keystrel.UI

// A tile with a small heading, a figure and a detail line. While loading it keeps its final size and
// shows skeleton bars where the figure and the detail will be.
Item {
    id: root

    property string title
    property string value
    property string detail
    property bool isPlaceholder: false
    property bool reservesTwoValueLines: false

    implicitWidth: Math.max(titleText.implicitWidth, valueText.implicitWidth, detailText.implicitWidth) + 24
    implicitHeight: column.implicitHeight + 24

    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + (isPlaceholder ? "" : value + ", " + detail)

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.cardFill
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    Column {
        id: column
        x: 12
        y: 12
        width: root.width - 24
        spacing: 4

        RoleText {
            id: titleText
            role: "eyebrow"
            text: root.title
            width: parent.width
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        Item {
            width: parent.width
            implicitHeight: Math.max(valueText.height, root.reservesTwoValueLines ? twoLines.implicitHeight : 0)
            height: implicitHeight

            RoleText {
                id: twoLines
                role: "subtitle"
                text: "A\nA"
                visible: false
            }

            RoleText {
                id: valueText
                objectName: "value"
                role: "subtitle"
                text: root.value
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: root.isPlaceholder ? 1 : 2
                elide: Text.ElideRight
                opacity: root.isPlaceholder ? 0 : 1
            }

            Rectangle {
                objectName: "valueBar"
                visible: root.isPlaceholder
                width: Math.min(valueText.implicitWidth, valueText.width)
                height: valueText.height
                radius: 5
                color: ColorTokens.skeleton
            }
        }

        Item {
            width: parent.width
            height: detailText.height

            RoleText {
                id: detailText
                role: "caption"
                text: root.detail
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                opacity: root.isPlaceholder ? 0 : 1
            }

            Rectangle {
                objectName: "detailBar"
                visible: root.isPlaceholder
                width: Math.min(detailText.implicitWidth, detailText.width)
                height: detailText.height
                radius: 5
                color: ColorTokens.skeleton
            }
        }
    }
}
