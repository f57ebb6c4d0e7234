import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// A pop-up menu of mutually exclusive options. `options` lists { title, value } pairs; an option with a
// `font` shows its title in that font. Choosing one sets `value` and tells `picked`; while disabled the
// picker keeps showing its value.
T.ComboBox {
    id: control

    property var options: []
    property var value
    property string accessibleName

    signal picked(var value)

    readonly property int chosenIndex: {
        for (let i = 0; i < options.length; ++i) {
            if (options[i].value === value)
                return i
        }
        return -1
    }

    // The widest title in its own font, so that the picker and its menu fit every option.
    readonly property real widestTitle: {
        let widest = 0
        for (let i = 0; i < measures.count; ++i) {
            const title = measures.itemAt(i)
            if (title)
                widest = Math.max(widest, title.implicitWidth)
        }
        return widest
    }

    model: options
    textRole: "title"
    currentIndex: chosenIndex
    implicitWidth: Math.max(100, widestTitle + leftPadding + rightPadding)
    implicitHeight: 26
    leftPadding: 10
    rightPadding: 26
    focusPolicy: Qt.StrongFocus
    opacity: enabled ? 1 : 0.45
    font: TextStyles.font("body")
    Accessible.name: accessibleName

    onActivated: index => {
        const chosen = options[index].value
        if (chosen !== value) {
            value = chosen
            control.picked(chosen)
        }
    }

    Item {
        visible: false
        Repeater {
            id: measures
            model: control.options
            Text {
                required property var modelData
                text: modelData.title
                font: modelData.font !== undefined ? modelData.font : control.font
                textFormat: Text.PlainText
            }
        }
    }

    contentItem: RoleText {
        text: control.chosenIndex >= 0 ? control.options[control.chosenIndex].title : ""
        font: control.chosenIndex >= 0 && control.options[control.chosenIndex].font !== undefined
              ? control.options[control.chosenIndex].font : control.font
        color: ColorTokens.label
        // At the interface's leading edge whatever the title's own direction ("English" in Arabic).
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Text {
        // At the trailing edge, where the padding leaves room for it.
        x: control.mirrored ? 9 : control.width - width - 9
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2304"
        font: TextStyles.font("caption")
        color: ColorTokens.secondaryLabel
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: 6
        color: Appearance.isDark ? Qt.rgba(1, 1, 1, 0.1) : "white"
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                          : ColorTokens.cardStroke
    }

    // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
    // qmllint disable unqualified
    delegate: T.ItemDelegate {
        id: entry
        required property var modelData
        required property int index

        width: ListView.view.width
        implicitHeight: 26
        leftPadding: 10
        rightPadding: 10
        highlighted: control.highlightedIndex === index
        Accessible.name: modelData.title

        contentItem: RoleText {
            text: entry.modelData.title
            font: entry.modelData.font !== undefined ? entry.modelData.font : control.font
            color: entry.highlighted ? ColorTokens.labelOn(ColorTokens.accent) : ColorTokens.label
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            radius: 4
            color: entry.highlighted ? ColorTokens.accent : "transparent"
        }
    }
    // qmllint enable unqualified

    popup: T.Popup {
        // A wider list hangs from the control's leading edge.
        x: control.mirrored ? control.width - width : 0
        y: control.height + 2
        width: Math.max(control.width, control.widestTitle + 28)
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 4

        contentItem: ListView {
            // The popup stands outside the window's mirrored content: its entries mirror as the control does.
            LayoutMirroring.enabled: control.mirrored
            LayoutMirroring.childrenInherit: true
            clip: true
            implicitHeight: contentHeight
            // Qt's own type descriptions leave out the delegate model's type, so qmllint cannot know it.
            model: control.popup.visible ? control.delegateModel : null // qmllint disable type
            currentIndex: control.highlightedIndex
        }

        background: Rectangle {
            radius: 8
            color: ColorTokens.windowBackground
            border.width: 1
            border.color: ColorTokens.cardStroke
        }
    }
}
