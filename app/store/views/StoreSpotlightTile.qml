import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// A rounded cover card of a spotlight block with the title and a get button over a dark foot; always in
// the dark look, its button tinted with the cover's backdrop colour.
Item {
    id: root

    property storeSpotlight item
    property color backdrop: StoreRules.placeholderColor

    signal activated()

    Accessible.role: Accessible.Button
    Accessible.name: item.title
    Accessible.onPressAction: activated()

    HoverScaleModifier { maxGrowth: 4 }
    HoverHandler { cursorShape: Qt.PointingHandCursor }

    MouseArea {
        anchors.fill: parent
        onClicked: root.activated()
    }

    CoverFill {
        anchors.fill: parent
        url: root.item.coverURL
        points: 300
        topAligned: true
        radius: 13
        onLoaded: colour => root.backdrop = colour

        CoverFlightSource {
            albumID: root.item.isFolder ? "" : root.item.id
            url: root.item.coverURL
            radius: 13
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        radius: 13
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.78) }
        }
    }

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 14
        spacing: 12

        RoleText {
            objectName: "spotlightTitle"
            text: root.item.title
            font: TextStyles.font("bodyStrong")
            color: "white"
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
        }
        StoreGetButton {
            objectName: "getButton"
            title: root.item.isFolder ? qsTr("View") : qsTr("Get")
            artwork: root.backdrop
            onClicked: root.activated()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
}
