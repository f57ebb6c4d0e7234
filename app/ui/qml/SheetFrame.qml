import QtQuick
import QtQuick.Controls
import Keystrel.UI

// A sheet over the whole window: modal, closed with Escape, shown while its flag holds. Its content is made
// each time it opens and dropped when it closes. It reports every way it goes away through dismissed.
Popup {
    id: root

    // Whether the sheet is wanted; the window sets it.
    property bool shown: false
    property bool framed: true
    property Component sheet: null
    // Or the sheet's file, read only when the sheet first opens, with its initial properties.
    property url sheetSource
    property var sheetProperties: ({})

    // The sheet's content while it is open.
    readonly property Item sheetItem: (contentItem as Loader)?.item as Item ?? null

    signal dismissed()

    modal: true
    focus: true
    dim: true
    // Centred in the window below its menu bar, so that a sheet as tall as a small window leaves the menus
    // clear. From the implicit size, which the sheet's content sets: placing the popup sizes it to that
    // again, and a position read from its width would be asked for once more while it is set.
    readonly property real menuBarHeight: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
    parent: Overlay.overlay
    x: Math.round((parent.width - implicitWidth) / 2)
    y: Math.round(Math.max(0, menuBarHeight + (parent.height - menuBarHeight - implicitHeight) / 2))
    padding: framed ? 24 : 0
    closePolicy: Popup.CloseOnEscape

    onShownChanged: shown ? open() : close()
    SheetKeyboard { popup: root; focusesFirstControl: true }
    Component.onCompleted: if (shown) open()
    onClosed: dismissed()

    contentItem: Loader {
        // A popup stands outside the window's mirrored content: its sheet mirrors as the window does.
        LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        active: root.visible
        focus: true
        function load() {
            if (root.sheet)
                sourceComponent = root.sheet
            else
                setSource(root.sheetSource, root.sheetProperties)
        }
        // A sheet shown as its window is made (the welcome tour) is open before its content exists, and
        // sees no change of active.
        Component.onCompleted: if (active) load()
        onActiveChanged: if (active) load()
    }

    // The card's colour over the window's, so that nothing behind shows through.
    background: Rectangle {
        radius: 13
        color: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)
        border.width: 1
        border.color: ColorTokens.cardStroke
        clip: true
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Appearance.isDark ? 0.45 : 0.25)
    }
}
