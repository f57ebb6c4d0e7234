import QtQuick
import Keystrel.UI

// A row of mutually exclusive segments with an optional label before it. `options` lists
// { title, value } pairs; choosing a segment (pointer, or the arrow keys when focused) sets `value`.
FocusScope {
    id: root

    property string label
    property var options: []
    property var value
    // The accessible name; the label when empty.
    property string accessibleLabel

    signal activated(var value)

    readonly property int currentIndex: {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === value)
                return i
        }
        return -1
    }

    function choose(index) {
        if (index < 0 || index >= options.length)
            return
        const chosen = options[index].value
        if (chosen !== value) {
            value = chosen
            activated(chosen)
        }
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true
    // Read by FocusReveal, which scrolls a control the keyboard reaches into view. Its ring shows whenever it
    // has the focus, so a click that gives it the focus finds it in view already.
    readonly property bool visualFocus: activeFocus

    Keys.onLeftPressed: choose(currentIndex + (LayoutMirroring.enabled ? 1 : -1))
    Keys.onRightPressed: choose(currentIndex + (LayoutMirroring.enabled ? -1 : 1))

    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleLabel !== "" ? accessibleLabel : label

    Row {
        id: row
        spacing: 8

        RoleText {
            role: "body"
            text: root.label
            visible: root.label !== ""
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }

        Rectangle {
            id: track
            implicitWidth: segments.implicitWidth + 4
            implicitHeight: 24
            width: implicitWidth
            height: implicitHeight
            radius: 7
            color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.06)
            border.width: root.activeFocus ? 2 : 1
            border.color: root.activeFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                           : ColorTokens.cardStroke

            Row {
                id: segments
                x: 2
                y: 2
                height: parent.height - 4

                Repeater {
                    model: root.options

                    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
                    // qmllint disable unqualified
                    Item {
                        id: segment
                        required property var modelData
                        required property int index
                        readonly property bool selected: index === root.currentIndex

                        objectName: "segment" + index
                        implicitWidth: title.implicitWidth + 20
                        height: segments.height
                        width: implicitWidth

                        Accessible.role: Accessible.PageTab
                        Accessible.name: modelData.title
                        Accessible.selected: selected
                        Accessible.onPressAction: root.choose(index)

                        Rectangle {
                            anchors.fill: parent
                            radius: 5
                            visible: segment.selected
                            color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.22) : "white"
                            border.width: Appearance.isHighContrast ? 1 : 0
                            border.color: ColorTokens.separator
                        }

                        Text {
                            id: title
                            anchors.centerIn: parent
                            text: segment.modelData.title
                            textFormat: Text.PlainText
                            font: TextStyles.font("caption")
                            color: ColorTokens.label
                        }

                        TapHandler {
                            onTapped: {
                                root.choose(segment.index)
                                root.forceActiveFocus()
                            }
                        }
                    }
                    // qmllint enable unqualified
                }
            }
        }
    }
}
