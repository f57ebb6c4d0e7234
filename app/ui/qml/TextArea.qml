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

    function moveFocus(event, forward) {
        const next = editor.nextItemInFocusChain(forward)
        if (next && next !== editor)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    TextAreaChrome {
        anchors.fill: parent
        placeholder: root.placeholder
        showsPlaceholder: editor.text.length === 0
        isRightToLeft: root.isRightToLeft
        hasError: root.hasError
        isFocused: editor.activeFocus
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
            selectedTextColor: ColorTokens.labelOn(ColorTokens.accent)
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
            // Tab and Shift+Tab move on through the form, as in a one-line field; a form's comment needs no
            // tab characters.
            Keys.onTabPressed: event => root.moveFocus(event, true)
            Keys.onBacktabPressed: event => root.moveFocus(event, false)
        }
    }
}
