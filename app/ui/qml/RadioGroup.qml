import QtQuick
import Keystrel.UI

// A labelled group of radio buttons, one per { title, value } of `options`, stacked. Choosing one (the
// pointer, or the arrow keys when focused) sets `value`.
FocusScope {
    id: root

    property string label
    property var options: []
    property var value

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

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    // Read by FocusReveal, which scrolls a control the keyboard reaches into view. Its ring shows whenever it
    // has the focus, so a click that gives it the focus finds it in view already.
    readonly property bool visualFocus: activeFocus

    Keys.onUpPressed: choose(currentIndex - 1)
    Keys.onDownPressed: choose(currentIndex + 1)

    Accessible.role: Accessible.Grouping
    Accessible.name: label

    Column {
        id: column
        spacing: 6

        RoleText {
            role: "body"
            text: root.label
            visible: root.label !== ""
            Accessible.ignored: true
        }

        Repeater {
            model: root.options

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            Item {
                id: option
                required property var modelData
                required property int index
                readonly property bool checked: index === root.currentIndex

                objectName: "option" + index
                implicitWidth: mark.width + 8 + title.implicitWidth
                implicitHeight: Math.max(mark.height, title.implicitHeight)
                width: implicitWidth
                height: implicitHeight

                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData.title
                Accessible.checkable: true
                Accessible.checked: checked
                Accessible.onPressAction: root.choose(index)

                Rectangle {
                    id: mark
                    width: 16
                    height: 16
                    radius: 8
                    anchors.verticalCenter: parent.verticalCenter
                    color: option.checked ? ColorTokens.accent : ColorTokens.panelFill
                    border.width: option.checked ? 0 : 1
                    border.color: root.activeFocus && option.checked ? ColorTokens.accent : ColorTokens.secondaryLabel

                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        radius: 3
                        color: ColorTokens.labelOn(ColorTokens.accent)
                        visible: option.checked
                    }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: width / 2
                        color: "transparent"
                        border.width: 2
                        border.color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.5)
                        visible: root.activeFocus && option.checked
                    }
                }

                Text {
                    id: title
                    x: mark.width + 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: option.modelData.title
                    textFormat: Text.PlainText
                    font: TextStyles.font("body")
                    color: ColorTokens.label
                }

                TapHandler {
                    onTapped: {
                        root.choose(option.index)
                        root.forceActiveFocus()
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
