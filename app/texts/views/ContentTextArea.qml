import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI
import Keystrel.Texts

// The content field: the kit's text area in look and fields, over an editor that lays out only what is in
// view, so that a pasted text of a million characters still takes every key at once.
Item {
    id: root

    property alias text: editor.text
    property string placeholder
    property bool isRightToLeft: false
    property real minHeight: 80
    property bool hasError: false
    property string label

    implicitHeight: Math.max(minHeight, editor.implicitHeight + 2)
    implicitWidth: 200

    Accessible.name: label !== "" ? label : placeholder

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: ColorTokens.panelFill
        border.width: root.hasError ? 1.5 : 1
        border.color: root.hasError ? ColorTokens.danger : ColorTokens.cardStroke
    }

    BlockTextEdit {
        id: editor
        objectName: "editor"
        anchors.fill: parent
        anchors.margins: 1
        font: TextStyles.systemFont(15)
        color: ColorTokens.label
        selectionColor: ColorTokens.accent
        selectedTextColor: "white"
        topPadding: 6
        bottomPadding: 6
        leftPadding: 11
        rightPadding: 11
        rightToLeft: root.isRightToLeft
        focus: true
        Accessible.role: Accessible.EditableText
        Accessible.name: root.label !== "" ? root.label : root.placeholder
        Accessible.multiLine: true
        Accessible.focusable: true
    }

    QQC.ScrollBar {
        id: scrollBar
        objectName: "scrollBar"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 1
        orientation: Qt.Vertical
        visible: editor.contentHeight > editor.height + 0.5
        size: editor.contentHeight > 0 ? Math.min(1, editor.height / editor.contentHeight) : 1
        position: editor.contentHeight > 0 ? editor.contentY / editor.contentHeight : 0
        onPositionChanged: if (pressed) editor.contentY = position * editor.contentHeight
        policy: QQC.ScrollBar.AsNeeded
        // Shown while the text scrolls and a moment after, or while the pointer is on it.
        active: hovered || pressed || scrolling.running
    }

    Timer {
        id: scrolling
        interval: 1000
    }

    Connections {
        target: editor
        function onContentYChanged() { scrolling.restart() }
    }

    Text {
        objectName: "placeholder"
        visible: editor.length === 0 && !editor.inputMethodComposing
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
