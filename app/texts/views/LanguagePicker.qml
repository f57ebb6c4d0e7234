import QtQuick
import QtQuick.Controls as QQC
import Keystrel.UI
import Keystrel.Practice

// The editor's language: a pop-up list of the practice languages by their names; `chosen` reports a pick.
QQC.ComboBox {
    id: root

    // Each a practiceLanguage, in the order shown.
    property var languages: []
    property string code

    signal chosen(string code)

    model: languages
    textRole: "name"
    valueRole: "code"
    font: TextStyles.font("body")
    // Read again once the list is filled.
    currentIndex: count > 0 ? indexOfValue(code) : -1
    implicitWidth: 170
    leftPadding: 10
    rightPadding: 28
    Accessible.name: qsTr("Language")
    onActivated: root.chosen(currentValue)

    background: Rectangle {
        implicitHeight: 30
        radius: 6
        color: root.down ? ColorTokens.cardFillSecondary : ColorTokens.panelFill
        border.width: root.visualFocus ? 2 : 1
        border.color: root.visualFocus ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.6)
                                       : ColorTokens.cardStroke
    }

    contentItem: RoleText {
        text: root.displayText
        font: root.font
        color: ColorTokens.label
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: SymbolImage {
        x: root.mirrored ? 10 : root.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        name: "chevron.down"
        color: ColorTokens.secondaryLabel
    }

    // qmllint disable unqualified
    // Each entry is made in this file's context, where `root` is always found; the lint of Qt 6.4 takes
    // every id outside an inline component for unqualified.
    delegate: QQC.ItemDelegate {
        id: entry
        required property practiceLanguage modelData
        required property int index

        width: root.popup.width
        highlighted: root.highlightedIndex === index
        contentItem: Text {
            text: entry.modelData.name
            font: root.font
            color: ColorTokens.label
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: entry.highlighted ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.18)
                                     : "transparent"
        }
    }
    // qmllint enable unqualified


    popup: QQC.Popup {
        y: root.height + 2
        width: root.width
        padding: 4
        implicitHeight: contentItem.implicitHeight + 8

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            // qmllint disable type
            // Qt 6.4's templates name a type of the delegate model that no module of it declares.
            model: root.popup.visible ? root.delegateModel : null
            // qmllint enable type
            currentIndex: root.highlightedIndex
        }
        background: SheetBackground {
            radius: 8
        }
    }
}
