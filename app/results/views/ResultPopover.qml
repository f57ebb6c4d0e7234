import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Results

// A popover of the result views: opens below the item it belongs to (its parent), closes on Escape and on
// a press outside it.
Popup {
    id: root

    y: parent ? parent.height + 6 : 0
    x: parent ? Math.round((parent.width - width) / 2) : 0
    padding: 0
    // Near the window's edge Qt shifts the popover inside rather than cutting it off.
    margins: 8
    modal: false
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    // The card fill may be translucent: it lies on the window's own colour so that nothing shows through.
    background: Rectangle {
        radius: 12
        color: ColorTokens.windowBackground

        Rectangle {
            // The arrow on the owner's bottom edge.
            width: 10
            height: 10
            rotation: 45
            x: (parent.width - width) / 2
            y: -5
            color: ColorTokens.windowBackground
            border.width: 1
            border.color: ColorTokens.cardStroke
            z: -1
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: ColorTokens.cardFill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
    }
}
