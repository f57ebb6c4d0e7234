import QtQuick
import Keystrel.UI
import Keystrel.Practice

// The input box of the practice page: every keystroke of a run goes through its field to the practice
// model, whose answer the field shows; accepted key presses sound, and each new run puts the caret here.
Rectangle {
    id: root

    required property PracticeModel model
    required property PracticePage page
    readonly property alias field: field

    implicitHeight: 52
    radius: 10
    color: ColorTokens.textBackground
    border.width: model.isError ? 2 : 1
    border.color: model.isError ? ColorTokens.danger : ColorTokens.cardStroke

    TypingInputField {
        id: field
        objectName: "typingField"
        anchors.fill: parent
        value: root.model.boxValue
        placeholder: root.model.phase === "ready" ? qsTr("Type here to start")
                   : root.model.phase === "startingLights" ? qsTr("Get Ready....") : ""
        isEnabled: root.model.acceptsInput
        isRightToLeft: Qt.locale(root.model.languageCode).textDirection === Qt.RightToLeft
        fontFamily: root.model.textStyle.fontFamily || ""
        focusRequest: root.model.focusRequest
        upcomingWords: () => root.model.nextWords(5)
        changeHandler: value => root.model.handleInput(value)
        onKeyDown: sound => root.page.playKeySound(sound)
    }
}
