import QtQuick
import QtQuick.Controls
import Keystrel.UI

// A menu whose highlighted item stands out, so that the keyboard's user sees which item the arrows reached:
// Qt's items take the palette's light colour, the card fill, which on the window-coloured menu is barely
// lighter than the rest. The accent's tint over the window reads as the lists' selection does.
// Opened from the keyboard (a mnemonic, F10, the Menu key, Space on a picker), its checked item or else its
// first item that can act is highlighted, so that Return triggers it and the arrows start from it; the
// mouse's menu starts with none.
Menu {
    id: root

    palette.light: Qt.tint(ColorTokens.windowBackground,
                           Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b,
                                   Appearance.isDark ? 0.35 : 0.22))

    readonly property LastInput lastInput: LastInput { window: root.parent ? root.parent.Window.window : null }

    // A picker's checked item where there is one, so that the arrows start from the current choice; else
    // the first item that can act.
    function highlightFirstItem() {
        let first = -1
        for (let at = 0; at < count; ++at) {
            const entry = itemAt(at)
            // A separator is no button and has no action.
            if (!entry || entry.action === undefined || !entry.enabled)
                continue
            if (entry.checked) {
                currentIndex = at
                return
            }
            if (first < 0)
                first = at
        }
        if (first >= 0)
            currentIndex = first
    }

    onOpened: if (lastInput.fromKeyboard) highlightFirstItem()
}
