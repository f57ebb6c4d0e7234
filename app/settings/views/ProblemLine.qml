import QtQuick
import Keystrel.UI

// The problem of a row's last failed change, on a line of its own beneath the row; hidden while empty.
RoleText {
    width: parent ? parent.width : implicitWidth
    // Under the row's title, past its emoji, on either side of the interface.
    leftPadding: LayoutMirroring.enabled ? 12 : 12 + 30 + 12
    rightPadding: LayoutMirroring.enabled ? 12 + 30 + 12 : 12
    horizontalAlignment: Text.AlignLeft
    bottomPadding: 10
    visible: text !== ""
    role: "caption"
    tint: ColorTokens.danger
    wrapMode: Text.Wrap
}
