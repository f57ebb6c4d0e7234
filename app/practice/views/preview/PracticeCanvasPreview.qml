import QtQuick
import QtQuick.Window
import Keystrel.Keyboard
import Keystrel.Practice
import Keystrel.PracticeCanvasPreview
import Keystrel.UI

Window {
    id: window

    property string languageCode: "en"
    property int caretStyle: CaretStyle.Line
    property real fontSize: 29
    property string sampleText: ""
    readonly property var samples: ({
        "en": "The quick brown fox jumps over the lazy dog. Pack my box with five dozen liquor jugs, then sing 3 songs about 42 zebras while the sun sets over the quiet harbour and the boats come home.",
        "es": "El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia y frío, añoraba a su querido cachorro. ¿Quién dijo que 3 < 5 y 7 > 2? ¡Qué día tan largo fue aquel!",
        "de": "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich. Falsches Üben von Xylophonmusik quält jeden größeren Zwerg, und 3 < 5 gilt immer.",
        "ar": "نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر ومغلف بجلد أزرق، وفي الكتاب 25 صفحة لا أكثر ولا أقل."
    })
    readonly property bool rightToLeft: languageCode === "ar"

    width: 1300
    height: 840
    visible: true
    color: ColorTokens.windowBackground
    title: "Practice canvas preview (" + languageCode + ")"

    PreviewSession {
        id: session
        text: window.sampleText !== "" ? window.sampleText : (window.samples[window.languageCode] || window.samples["en"])
        onProgressChanged: guide.showGuideFor(session.nextCharacter, session.isError)
        onTextChanged: guide.showGuideFor(session.nextCharacter, session.isError)
    }

    KeyboardGuideModel {
        id: guide
        languageCode: window.languageCode
        capsLock: capsLock.capsLock
        onCapsLockChanged: showGuideFor(session.nextCharacter, session.isError)
    }

    CapsLockTracking {
        id: capsLock
        active: true
    }

    Shortcut {
        sequence: "Ctrl+R"
        onActivated: session.restart()
    }

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        Rectangle {
            objectName: "panel"
            width: parent.width
            height: 260
            radius: 15
            color: ColorTokens.textBackground
            border.color: ColorTokens.cardStroke

            PracticeTextView {
                id: textView
                anchors.fill: parent
                anchors.topMargin: 8
                anchors.bottomMargin: 12
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                text: session.text
                isRightToLeft: window.rightToLeft
                fontSize: window.fontSize
                caretStyle: window.caretStyle
                correctEnd: session.lastCorrectIndex
                wrongEnd: session.typedCharacters
                showsCaret: session.phase !== "finished"
                caretBlinks: session.phase === "ready"
                heatmap: session.phase === "finished" ? session.heatmap : undefined
                onHoverWord: (sequence, frame) => hovered.text = sequence >= 0 ? "word " + sequence : ""
            }
        }

        Rectangle {
            width: parent.width
            height: 52
            radius: 10
            color: ColorTokens.textBackground
            border.color: session.isError ? ColorTokens.danger : ColorTokens.cardStroke
            border.width: session.isError ? 2 : 1

            TypingInputField {
                id: field
                objectName: "field"
                anchors.fill: parent
                value: session.boxValue
                placeholder: session.phase === "ready" ? qsTr("Type here to start") : ""
                isEnabled: session.phase !== "finished"
                isRightToLeft: window.rightToLeft
                focusRequest: session.focusRequest
                changeHandler: value => session.handleInput(value)
                upcomingWords: () => session.nextWords(5)
            }
        }

        Text {
            id: hovered
            width: parent.width
            height: 18
            horizontalAlignment: Text.AlignHCenter
            font: TextStyles.font("caption")
            color: ColorTokens.secondaryLabel
            text: ""
        }

        OnScreenKeyboard {
            width: parent.width
            height: implicitHeight
            model: guide
            sizePercent: 80
            showsFingers: true
        }
    }
}
