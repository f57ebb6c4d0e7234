import QtQuick
import Keystrel.UI

// The problem of a row's last failed change, on a line of its own beneath the row; hidden while empty.
RoleText {
    width: parent ? parent.width : implicitWidth
    leftPadding: 12 + 30 + 12
    rightPadding: 12
    bottomPadding: 10
    visible: text !== ""
    role: "caption"
    tint: ColorTokens.danger
    wrapMode: Text.Wrap
}
