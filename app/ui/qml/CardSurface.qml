import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// Puts its content on one of the three surfaces: card (the pages' cards), panel (the typing panel) or
// inset (smaller blocks inside a card), each with its padding, fill, radius and 1-point inner border.
T.Pane {
    id: root

    property string kind: "card"
    property bool padded: true

    readonly property var metrics: ({
        "card": { top: 20, leading: 20, bottom: 20, trailing: 20, radius: 20 },
        "panel": { top: 8, leading: 16, bottom: 12, trailing: 16, radius: 15 },
        "inset": { top: 12, leading: 12, bottom: 12, trailing: 12, radius: 10 }
    })[kind] || ({ top: 20, leading: 20, bottom: 20, trailing: 20, radius: 20 })

    implicitWidth: Math.max(implicitBackgroundWidth, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + topPadding + bottomPadding)

    topPadding: padded ? metrics.top : 0
    bottomPadding: padded ? metrics.bottom : 0
    leftPadding: padded ? (mirrored ? metrics.trailing : metrics.leading) : 0
    rightPadding: padded ? (mirrored ? metrics.leading : metrics.trailing) : 0

    background: Rectangle {
        radius: root.metrics.radius
        color: root.kind === "panel" ? ColorTokens.panelFill
             : root.kind === "inset" ? ColorTokens.cardFillSecondary : ColorTokens.cardFill

        SurfaceBorder {
            kind: root.kind
        }
    }
}
