import QtQuick
import Keystrel.UI

// "#" and the rank, italic, left to right in every interface, in a fixed 80 points so that ranks of any
// length keep the avatars in one column.
Item {
    id: root

    property string rankText

    Accessible.ignored: true
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    implicitWidth: 80
    implicitHeight: rank.implicitHeight
    baselineOffset: rank.baselineOffset

    RoleText {
        id: hash
        anchors.baseline: rank.baseline
        role: "subtitle"
        italic: true
        text: "#"
        Accessible.ignored: true
    }

    RoleText {
        id: rank
        x: hash.implicitWidth + 1
        width: root.width - x
        text: root.rankText
        elide: Text.ElideRight
        color: ColorTokens.label
        Accessible.ignored: true
        font: Qt.font({ family: TextStyles.systemFont(17).family, pixelSize: 17, weight: Font.Black, italic: true })
    }
}
