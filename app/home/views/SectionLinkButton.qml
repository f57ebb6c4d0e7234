import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// The link at the trailing end of a card heading: its title and a chevron in the accent colour, dimmed
// while the pointer is over it.
T.AbstractButton {
    id: control

    property string title

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    focusPolicy: Qt.TabFocus
    FocusRing { outset: 2; radius: 4 }
    hoverEnabled: true

    Accessible.role: Accessible.Link
    Accessible.name: title

    contentItem: Row {
        spacing: 3
        opacity: control.hovered ? 0.78 : 1

        Text {
            text: control.title
            textFormat: Text.PlainText
            font: TextStyles.systemFont(12, Font.Medium)
            color: ColorTokens.accent
            anchors.verticalCenter: parent.verticalCenter
        }
        SymbolImage {
            objectName: "chevron"
            // It points the way the reading goes.
            name: control.mirrored ? "chevron.backward" : "chevron.forward"
            color: ColorTokens.accent
            width: 9
            height: 9
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
    }

    background: Item {}
}
