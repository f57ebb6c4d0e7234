import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI

// A multi-line text input with a placeholder, right-to-left support, a minimum height and an error border.
Item {
    id: root

    property alias text: editor.text
    property string placeholder
    property bool isRightToLeft: false
    property real minHeight: 80
    property bool hasError: false
    property string label

    implicitHeight: Math.max(minHeight, editor.implicitHeight)
    implicitWidth: 200

    Accessible.name: label !== "" ? label : placeholder

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: ColorTokens.panelFill
        border.width: root.hasError ? 1.5 : 1
        border.color: root.hasError ? ColorTokens.danger : ColorTokens.cardStroke
    }

    QQC.ScrollView {
        anchors.fill: parent
        anchors.margins: 1

        QQC.TextArea {
            id: editor
            objectName: "editor"
            font: TextStyles.systemFont(15)
            color: ColorTokens.label
            selectionColor: ColorTokens.accent
            selectedTextColor: "white"
            padding: 6
            leftPadding: 11
            rightPadding: 11
            wrapMode: TextEdit.Wrap
            textFormat: TextEdit.PlainText
            // Mirrored to the right edge while the text is written from right to left.
            horizontalAlignment: TextEdit.AlignLeft
            LayoutMirroring.enabled: root.isRightToLeft
            background: null
            Accessible.name: root.label !== "" ? root.label : root.placeholder
        }
    }

    Text {
        objectName: "placeholder"
        visible: editor.text.length === 0
        text: root.placeholder
        font: TextStyles.systemFont(15)
        color: ColorTokens.tertiaryLabel
        textFormat: Text.PlainText
        anchors.top: parent.top
        anchors.left: root.isRightToLeft ? undefined : parent.left
        anchors.right: root.isRightToLeft ? parent.right : undefined
        anchors.topMargin: 7
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        Accessible.ignored: true
    }
}
