import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Leaderboard

// The racer's profile card in a popover under the card it belongs to, its arrow on the top edge pointing
// at the card. Where the window has no room for it below the card but has above it, it opens above with
// its arrow on the bottom edge, so that it never covers the card it belongs to. A click outside or Escape
// closes it.
T.Popup {
    id: popover

    property racerRow row
    readonly property real arrowSize: 8
    // Chosen as it opens, from the room the window leaves below and above the card.
    property bool opensAbove: false
    // The arrow's middle from the popover's leading edge: at the card's middle wherever the window's edge
    // pushed the popover.
    readonly property real arrowX: Math.max(12 + arrowSize * 2,
                                            Math.min(width - 12 - arrowSize * 2, parent.width / 2 - x))

    x: Math.round((parent.width - width) / 2)
    y: opensAbove ? -height - 2 : parent.height + 2
    topPadding: opensAbove ? 0 : arrowSize
    bottomPadding: opensAbove ? arrowSize : 0
    // Kept inside the window, over the card when there is room on neither side of it.
    margins: 8
    modal: false
    focus: true
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding

    onAboutToShow: {
        const overlay = T.Overlay.overlay
        if (!overlay)
            return
        const top = parent.mapToItem(overlay, 0, 0).y
        const needed = implicitHeight + 2 + margins
        const below = overlay.height - top - parent.height
        opensAbove = below < needed && top > below
    }

    contentItem: UserProfileCard {
        // A popup stands outside the window's mirrored content: its card mirrors as the window does.
        // Qt.application is the Quick application, which qmllint 6.4 takes for its base without the direction.
        LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
        LayoutMirroring.childrenInherit: true
        row: popover.row
    }

    // Opaque over the cards below it, in the window's colour with the card's tint.
    background: Item {
        readonly property color fill: Qt.tint(ColorTokens.windowBackground, ColorTokens.cardFill)

        Rectangle {
            anchors.fill: parent
            anchors.topMargin: popover.topPadding
            anchors.bottomMargin: popover.bottomPadding
            radius: 12
            color: parent.fill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
        // Cut at its middle by the box, so that only the point shows beyond it.
        Rectangle {
            objectName: "arrow"
            width: popover.arrowSize * 2
            height: width
            x: popover.arrowX - width / 2
            y: popover.opensAbove ? parent.height - popover.arrowSize - height / 2 - 1
                                  : popover.arrowSize - height / 2 + 1
            rotation: 45
            color: parent.fill
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
        Rectangle {
            width: popover.arrowSize * 3
            height: popover.arrowSize
            x: popover.arrowX - width / 2
            y: popover.opensAbove ? parent.height - popover.arrowSize - height - 1 : popover.arrowSize + 1
            color: parent.fill
        }
    }
}
