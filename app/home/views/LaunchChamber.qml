import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Keystrel.UI

// One way to start typing inside the launchpad: an emoji, an eyebrow, a title, a subtitle, a corner hint
// (a badge symbol, else the shortcut's key caps) and a footer of buttons, on a tinted surface that glows a
// little more under the pointer. A chamber that is not enabled shows neither glow nor tint.
Item {
    id: root

    property string emoji
    property string eyebrow
    property string title
    property string subtitle
    // Key caps in the corner when there is no badge; empty for none.
    property string shortcut
    property color tint: ColorTokens.accent
    property bool isEnabled: true
    // A symbol in the corner; empty for none.
    property string badgeIcon
    default property alias footer: footerHolder.data

    readonly property bool isHovered: hover.hovered
    // Faint in high contrast, where the eyebrow in the tint must still read on it.
    property real glow: Appearance.isHighContrast ? (isHovered && isEnabled ? 0.1 : 0.06)
                      : Appearance.isDark ? (isHovered && isEnabled ? 0.36 : 0.28)
                                          : (isHovered && isEnabled ? 0.18 : 0.12)

    Behavior on glow { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: ColorTokens.cardFillSecondary
    }

    // From the top-leading corner to the bottom-trailing one.
    Shape {
        objectName: "glow"
        anchors.fill: parent
        visible: root.isEnabled

        ShapePath {
            strokeWidth: 0
            strokeColor: "transparent"
            fillGradient: LinearGradient {
                x1: root.LayoutMirroring.enabled ? root.width : 0
                y1: 0
                x2: root.LayoutMirroring.enabled ? 0 : root.width
                y2: root.height
                GradientStop { position: 0; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.glow) }
                GradientStop { position: 0.5; color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, root.glow * 0.32) }
                GradientStop { position: 1; color: "transparent" }
            }
            PathSvg {
                path: {
                    const w = root.width
                    const h = root.height
                    const r = Math.min(13, w / 2, h / 2)
                    return "M " + r + " 0 L " + (w - r) + " 0 A " + r + " " + r + " 0 0 1 " + w + " " + r
                         + " L " + w + " " + (h - r) + " A " + r + " " + r + " 0 0 1 " + (w - r) + " " + h
                         + " L " + r + " " + h + " A " + r + " " + r + " 0 0 1 0 " + (h - r)
                         + " L 0 " + r + " A " + r + " " + r + " 0 0 1 " + r + " 0 Z"
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: "transparent"
        border.width: 1
        border.color: !root.isEnabled ? ColorTokens.cardStroke
                    : Qt.rgba(root.tint.r, root.tint.g, root.tint.b,
                              root.isHovered ? 0.5 : (Appearance.isDark ? 0.28 : 0.18))
        Behavior on border.color { ColorAnimation { duration: 180; easing.type: Easing.OutQuad } }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        height: root.height - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            EmojiIcon {
                emoji: root.emoji
                size: "hero"
                opacity: root.isEnabled ? 1 : 0.45
                Layout.preferredWidth: side
                Layout.preferredHeight: side
                Layout.alignment: Qt.AlignTop
            }
            Item {
                Layout.fillWidth: true
            }
            SymbolImage {
                objectName: "badge"
                visible: root.badgeIcon !== ""
                name: root.badgeIcon
                color: ColorTokens.secondaryLabel
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.alignment: Qt.AlignTop
                Accessible.ignored: true
            }
            KeyCaps {
                objectName: "keyCaps"
                visible: root.badgeIcon === "" && root.shortcut !== ""
                symbol: root.shortcut
                Layout.alignment: Qt.AlignTop
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RoleText {
                text: root.eyebrow
                font: TextStyles.captionStrong()
                color: root.isEnabled ? root.tint : ColorTokens.secondaryLabel
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            RoleText {
                role: "title"
                text: root.title
                opacity: root.isEnabled ? 1 : 0.6
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "subtitle"
                role: "caption"
                text: root.subtitle
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.minimumHeight: 16
            Layout.fillHeight: true
        }

        Item {
            id: footerHolder
            implicitHeight: childrenRect.height
            Layout.fillWidth: true
        }
    }
}
