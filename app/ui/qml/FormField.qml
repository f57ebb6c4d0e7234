import QtQuick
import Keystrel.UI

// One labelled control of a form, with an optional footer and an error line that fades in and out.
Column {
    id: root

    property string label
    // Empty hides the error line.
    property string error
    default property alias control: controlHolder.data
    property alias footer: footerHolder.data

    // The text stays while the line fades out.
    property string shownError
    onErrorChanged: if (error !== "") shownError = error
    Component.onCompleted: shownError = error

    spacing: 6

    RoleText {
        role: "bodyStrong"
        text: root.label
        width: root.width
        wrapMode: Text.Wrap
    }

    Item {
        id: controlHolder
        width: root.width
        implicitWidth: childrenRect.width
        height: childrenRect.height
    }

    Item {
        id: footerHolder
        width: root.width
        height: childrenRect.height
        visible: children.length > 0
    }

    Row {
        id: errorLine
        objectName: "errorLine"
        // At the leading edge: a mirrored column still places its children from the left.
        anchors.left: parent.left
        spacing: 4
        opacity: root.error !== "" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }

        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Error: ") + root.shownError

        SymbolImage {
            name: "exclamationmark.circle.fill"
            color: ColorTokens.danger
            width: 13
            height: 13
            anchors.verticalCenter: parent.verticalCenter
        }
        RoleText {
            role: "caption"
            tint: ColorTokens.danger
            text: root.shownError
            width: Math.min(implicitWidth, root.width - 17)
            wrapMode: Text.Wrap
        }
    }
}
