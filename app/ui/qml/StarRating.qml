import QtQuick
import QtQuick.Controls
import Keystrel.UI

// The star control: interactive, it rates with the pointer, the arrow keys and assistive technologies;
// read-only, it shows a rating.
FocusScope {
    id: root

    property int rating: 0
    property int maximum: 5
    property real size: 16
    property bool isReadOnly: false
    property string label
    // The star under the pointer, 0 for none.
    property int hovered: 0

    readonly property int shownValue: !isReadOnly && hovered > 0 ? hovered : rating
    // Whether the keyboard's focus shows, as a control's does: not after a star was clicked.
    readonly property bool visualFocus: activeFocus && !isReadOnly && !focusedByPointer
    property bool focusedByPointer: false

    onActiveFocusChanged: if (!activeFocus) focusedByPointer = false

    function starsText(n) {
        return qsTr("%1 of %2 stars").arg(n).arg(maximum)
    }

    function step(by) {
        if (isReadOnly)
            return false
        rating = Math.min(Math.max(rating + by, 1), Math.max(maximum, 1))
        return true
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: !isReadOnly
    focus: !isReadOnly

    Keys.onPressed: (event) => {
        if (root.isReadOnly)
            return
        const rightToLeft = root.LayoutMirroring.enabled
        if (event.key === Qt.Key_Left) {
            event.accepted = root.step(rightToLeft ? 1 : -1)
        } else if (event.key === Qt.Key_Right) {
            event.accepted = root.step(rightToLeft ? -1 : 1)
        }
    }

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: rating === 0 ? qsTr("Not rated") : starsText(rating)
    Accessible.focusable: !isReadOnly
    Accessible.onIncreaseAction: step(1)
    Accessible.onDecreaseAction: step(-1)

    FocusRing { shown: root.visualFocus; outset: 3; radius: 5 }

    Row {
        id: row
        spacing: 2
        Accessible.ignored: true

        Repeater {
            model: Math.max(root.maximum, 1)

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            Item {
                id: star
                required property int index
                readonly property int number: index + 1
                readonly property bool filled: number <= root.shownValue

                objectName: "star" + number
                width: root.size + 2
                height: root.size + 2

                SymbolImage {
                    anchors.fill: parent
                    anchors.margins: 1
                    name: star.filled ? "star.fill" : "star"
                    color: star.filled ? ColorTokens.highlightTint : ColorTokens.secondaryLabel
                    Behavior on color {
                        enabled: !Appearance.motionReduced
                        ColorAnimation { duration: 120; easing.type: Easing.OutQuad }
                    }
                }

                ToolTip.visible: hover.hovered
                ToolTip.text: root.starsText(star.number)
                ToolTip.delay: 600

                HoverHandler {
                    id: hover
                    enabled: !root.isReadOnly
                    onHoveredChanged: {
                        if (hovered)
                            root.hovered = star.number
                        else if (root.hovered === star.number)
                            root.hovered = 0
                    }
                }

                TapHandler {
                    enabled: !root.isReadOnly
                    onTapped: {
                        root.rating = star.number
                        root.focusedByPointer = true
                        root.forceActiveFocus()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
