import QtQuick
import QtQuick.Window
import Keystrel.Keyboard
import Keystrel.KeyboardPreview

Window {
    id: window

    property string languageCode: "en"
    property bool showsFloatingHands: false
    readonly property var samples: ({
        "en": "The quick brown fox jumps over the lazy dog.",
        "es": "El pingüino Wenceslao hizo kilómetros bajo exhaustiva lluvia.",
        "de": "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich.",
        "ar": "نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر"
    })
    readonly property string sample: samples[languageCode] || samples["en"]
    property int typed: 0
    property bool hasMistake: false

    width: 1100
    height: showsFloatingHands ? 820 : 560
    visible: true
    color: "#f3f4f6"
    title: "Keyboard preview (" + languageCode + ")"

    KeyboardGuideModel {
        id: guideModel
        languageCode: window.languageCode
    }

    KeySoundsBridge { id: sounds }

    function refreshGuide() {
        guideModel.showGuideFor(typed < sample.length ? sample.charAt(typed) : "", hasMistake)
    }

    Component.onCompleted: {
        input.forceActiveFocus()
        refreshGuide()
    }

    Item {
        id: input
        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_CapsLock) {
                guideModel.capsLock = !guideModel.capsLock
                window.refreshGuide()
                return
            }
            if (event.key === Qt.Key_Backspace) {
                sounds.play("backspace")
                window.hasMistake = false
            } else if (event.text.length > 0) {
                sounds.play(event.text === " " ? "space" : "keystroke")
                if (!window.hasMistake && event.text === window.sample.charAt(window.typed))
                    window.typed += 1
                else if (!window.hasMistake) {
                    window.hasMistake = true
                    sounds.play("error")
                }
            }
            window.refreshGuide()
            event.accepted = true
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 20

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 26
            textFormat: Text.StyledText
            text: "<font color='#1a7f37'>" + window.sample.substring(0, window.typed) + "</font>"
                  + (window.hasMistake ? "<font color='#cf222e'>" : "<u>") + window.sample.charAt(window.typed)
                  + (window.hasMistake ? "</font>" : "</u>") + window.sample.substring(window.typed + 1)
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            color: "#57606a"
            text: guideModel.guideDescription.length > 0 ? guideModel.guideDescription : " "
        }

        FloatingHands {
            visible: window.showsFloatingHands
            width: parent.width
            height: visible ? implicitHeight : 0
            model: guideModel
            handScale: 0.9
        }

        OnScreenKeyboard {
            width: parent.width
            height: implicitHeight
            model: guideModel
            sizePercent: 90
            showsFingers: !window.showsFloatingHands
        }
    }
}
