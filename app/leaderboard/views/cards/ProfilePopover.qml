import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Leaderboard

// The racer's profile card in a popover under the card it belongs to, its arrow on the top edge pointing
// at the card. A click outside or Escape closes it.
T.Popup {
    id: popover

    property racerRow row
    readonly property real arrowSize: 8

    x: Math.round((parent.width - width) / 2)
    y: parent.height + 2
    topPadding: arrowSize
    // Kept inside the window, over the card when there is no room below it.
    margins: 8
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight + topPadding

    contentItem: UserProfileCard {
        // A popup stands outside the window's mirrored content: its card mirrors as the window does.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
        LayoutMirroring.childrenInherit: true
        row: popover.row
    }

    // Opaque over the cards below it, in the window's colour with the card's tint.
    background: Item {
        readonly property color fill: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: popover.arrowSize
            radius: 12
            color: parent.fill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
        // Cut at its middle by the box, so that only the point shows above it.
        Rectangle {
            width: popover.arrowSize * 2
            height: width
            x: (parent.width - width) / 2
            y: popover.arrowSize - height / 2 + 1
            rotation: 45
            color: parent.fill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
        Rectangle {
            width: popover.arrowSize * 3
            height: popover.arrowSize
            x: (parent.width - width) / 2
            y: popover.arrowSize + 1
            color: parent.fill
        }
    }
}
