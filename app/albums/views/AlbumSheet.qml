import QtQuick
import QtQuick.Controls
import Keystrel.UI

// A dialog over the whole window, modal and closed with Escape, whose content is made each time it opens.
Popup {
    id: root

    property Component sheet: null
    readonly property Item sheetItem: (contentItem as Loader)?.item as Item ?? null

    modal: true
    focus: true
    dim: true
    parent: Overlay.overlay
    anchors.centerIn: parent
    padding: 0
    closePolicy: Popup.CloseOnEscape
    SheetKeyboard { popup: root; focusesFirstControl: true }

    contentItem: Loader {
        // The overlay is outside the window's mirrored content. (Qt's own type description of the
        // application object leaves out the direction a Quick application has.)
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
        LayoutMirroring.childrenInherit: true
        active: root.visible
        focus: true
        sourceComponent: root.sheet
    }

    background: Rectangle {
        radius: 13
        color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Appearance.isDark ? 0.45 : 0.25)
    }
}
