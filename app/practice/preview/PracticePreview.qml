import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Keystrel.UI
import Keystrel.Keyboard
import Keystrel.Practice
import Keystrel.PracticePreview

// Every piece of the practice model on one page: the action bar with both settings forms, the live figures
// and lights, the race track, the text, a plain input field, the keyboard and hands, and the result of a
// run with its summaries, heatmap, drills and save state.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Window {
    id: window

    required property PracticeModel practice
    required property PreviewSounds keySounds
    property real elapsed: 0
    readonly property bool ended: practice.phase === "finished" || practice.phase === "timedOut"

    width: 1300
    height: 840
    visible: true
    color: ColorTokens.windowBackground
    title: "Practice preview"

    function escaped(text) {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
    function seconds(ticks) {
        return (Math.max(ticks, 0) / 10000000).toFixed(1) + " s"
    }

    Timer {
        interval: 100
        repeat: true
        running: window.practice.phase === "running"
        onTriggered: window.elapsed = window.practice.currentElapsed()
    }

    Connections {
        target: window.practice
        function onFocusRequestChanged() { input.forceActiveFocus() }
        function onBoxValueChanged() {
            if (input.text !== window.practice.boxValue)
                input.text = window.practice.boxValue
        }
        // The model's ticks are 64-bit integers, a type Qt 6.4's lint does not know; QML reads them as numbers.
        function onElapsedChanged() { window.elapsed = window.practice.elapsedTicks } // qmllint disable type
    }

    Column {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 14

        Row {
            spacing: 8

            StandardButtonStyle {
                text: "New Session"
                enabled: !window.practice.hasAlbumStep
                onClicked: window.practice.newSession()
            }
            StandardButtonStyle {
                text: "Repeat"
                onClicked: window.practice.repeatSession()
            }
            StandardButtonStyle {
                text: window.practice.mode === "ranked" ? "Practice Mode" : "Ranked Mode"
                enabled: window.practice.mode === "ranked" || window.practice.canRace
                onClicked: window.practice.switchMode()
            }
            MenuPicker {
                accessibleName: "Practice language"
                options: Array.from(window.practice.languages, language => ({ title: language.name, value: language.code }))
                value: window.practice.languageCode
                onPicked: code => window.practice.changeLanguage(code)
            }
            StandardButtonStyle {
                text: "Practice settings"
                onClicked: settingsPopup.open()
            }
            StandardButtonStyle {
                text: "Font, size, cursor and sound"
                onClicked: stylePopup.open()
            }
        }

        Row {
            spacing: 24

            Row {
                spacing: 6
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    model: 5
                    Rectangle {
                        required property int index
                        width: 18
                        height: 18
                        radius: 9
                        color: index < window.practice.litLights ? ColorTokens.danger : ColorTokens.separator // qmllint disable unqualified
                    }
                }
            }
            FigureTile { title: "Time"; value: window.seconds(window.practice.phase === "running" ? window.elapsed : window.practice.elapsedTicks) } // qmllint disable type
            FigureTile { title: "WPM"; value: Math.round(window.practice.wpm) }
            FigureTile { title: "CPM"; value: Math.round(window.practice.cpm) }
            FigureTile { title: "Accuracy"; value: window.practice.accuracy.toFixed(1) + "%" }
            FigureTile { title: "Limit"; value: window.practice.timeLimitTicks < 0 ? "none" : window.seconds(window.practice.timeLimitTicks) } // qmllint disable type
            FigureTile { title: "Phase"; value: window.practice.phase + (window.practice.isRankedRace ? " · ranked" : "") }
        }

        // The race track: the user's lane and the ghost's, when there is one.
        Column {
            width: parent.width
            spacing: 4
            visible: window.practice.trackLength > 0
            Repeater {
                model: window.practice.hasGhost ? 2 : 1
                Item {
                    required property int index
                    readonly property bool isGhost: index === 1
                    readonly property real progress: isGhost
                        ? window.practice.ghostProgress(window.elapsed) / window.practice.trackLength // qmllint disable unqualified
                        : window.practice.lastCorrectIndex / window.practice.trackLength
                    width: parent.width
                    height: 18
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 4
                        radius: 2
                        color: ColorTokens.separator
                    }
                    Rectangle {
                        x: parent.progress * (parent.width - width)
                        width: 18
                        height: 18
                        radius: 9
                        color: parent.isGhost ? ColorTokens.secondaryLabel : ColorTokens.accent
                        opacity: parent.isGhost ? 0.6 : 1
                    }
                    RoleText {
                        role: "caption"
                        anchors.right: parent.right
                        anchors.bottom: parent.top
                        text: parent.isGhost ? (window.practice.competitorName || "Ghost") + " · " + Math.round(window.practice.ghostWpm) + " WPM" : "" // qmllint disable unqualified
                    }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 170
            radius: 12
            color: ColorTokens.textBackground
            border.color: ColorTokens.cardStroke
            clip: true

            Text {
                id: shown
                readonly property string text16: window.practice.displayText
                // A window of the text around the typing position keeps long texts in view.
                readonly property int from: Math.max(0, text16.lastIndexOf(" ", Math.max(0, window.practice.typedCharacters - 160)))
                anchors.fill: parent
                anchors.margins: 16
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                font: TypingFonts.fontFor(window.practice.textStyle.fontFamily, window.practice.textStyle.pointSize)
                color: ColorTokens.untypedText
                visible: window.practice.displayText !== ""
                text: "<font color='" + ColorTokens.typedCorrect + "'>"
                      + window.escaped(text16.substring(from, window.practice.lastCorrectIndex)) + "</font>"
                      + "<font color='" + ColorTokens.typedWrong + "'><u>"
                      + window.escaped(text16.substring(window.practice.lastCorrectIndex, window.practice.typedCharacters))
                      + "</u></font>" + window.escaped(text16.substring(Math.max(from, window.practice.typedCharacters)))
            }

            RoleText {
                anchors.centerIn: parent
                visible: window.practice.displayText === ""
                role: "subtitle"
                text: window.practice.isDealing ? "Dealing a ranked race…"
                      : window.practice.rankedFailure !== "" ? window.practice.rankedFailure
                      : "No text to practise here. Pick another language or length."
            }
        }

        Rectangle {
            width: parent.width
            height: 40
            radius: 8
            color: ColorTokens.textBackground
            border.width: input.activeFocus ? 2 : 1
            border.color: input.activeFocus ? ColorTokens.accent : ColorTokens.cardStroke

            TextInput {
                id: input
                objectName: "typingInput"
                anchors.fill: parent
                anchors.margins: 10
                font: TypingFonts.fontFor(window.practice.textStyle.fontFamily, 18)
                color: ColorTokens.label
                focus: true
                Accessible.name: "Typing box"
                Keys.onPressed: event => {
                    if (!window.practice.acceptsInput || !window.practice.textStyle.soundEnabled)
                        return
                    if (event.key === Qt.Key_Backspace)
                        window.keySounds.play("backspace")
                    else if (event.text === " ")
                        window.keySounds.play("space")
                    else if (event.text.length > 0)
                        window.keySounds.play("keystroke")
                }
                onTextEdited: {
                    const answer = window.practice.handleInput(text)
                    if (answer !== text)
                        text = answer
                }
                Component.onCompleted: forceActiveFocus()
            }
        }

        Loader {
            width: parent.width
            active: !window.ended
            visible: active
            sourceComponent: Column {
                spacing: 8
                FloatingHands {
                    width: parent.width
                    model: window.practice.keyboard // qmllint disable unqualified
                    visible: window.practice.textStyle.showsFloatingHands // qmllint disable unqualified
                    height: visible ? implicitHeight : 0
                    leftHandX: window.practice.textStyle.leftHandX // qmllint disable unqualified
                    leftHandY: window.practice.textStyle.leftHandY // qmllint disable unqualified
                    rightHandX: window.practice.textStyle.rightHandX // qmllint disable unqualified
                    rightHandY: window.practice.textStyle.rightHandY // qmllint disable unqualified
                    handScale: window.practice.textStyle.handScale // qmllint disable unqualified
                    onHandMoved: (side, x, y) => window.practice.placeHand(side, x, y)
                    onScaleRequested: scale => window.practice.textStyle.handScale = window.practice.keyboard.clampedHandScale(scale)
                }
                OnScreenKeyboard {
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    visible: window.practice.showsKeyboard // qmllint disable unqualified
                    model: window.practice.keyboard // qmllint disable unqualified
                    sizePercent: window.practice.textStyle.keyboardSize // qmllint disable unqualified
                    showsFingers: window.practice.textStyle.guidance === "full" // qmllint disable unqualified
                }
            }
        }

        Loader {
            width: parent.width
            active: window.ended
            visible: active
            sourceComponent: ResultsPanel { practice: window.practice } // qmllint disable unqualified
        }
    }

    T.Popup {
        id: settingsPopup
        x: 20
        y: 64
        padding: 0
        modal: true
        focus: true
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        background: Rectangle { radius: 12; color: ColorTokens.textBackground; border.color: ColorTokens.cardStroke }
        // Built anew at each opening, from the model's options.
        contentItem: Loader {
            active: settingsPopup.opened
            sourceComponent: PracticeSettingsForm {
                options: window.practice.options // qmllint disable unqualified
                canChooseTextLength: window.practice.canChooseTextLength // qmllint disable unqualified
                focus: true
                onApply: options => {
                    window.practice.applyOptions(options)
                    settingsPopup.close()
                }
            }
        }
        onClosed: input.forceActiveFocus()
    }

    T.Popup {
        id: stylePopup
        x: 360
        y: 64
        padding: 0
        modal: true
        focus: true
        implicitWidth: contentItem.implicitWidth
        implicitHeight: contentItem.implicitHeight
        background: Rectangle { radius: 12; color: ColorTokens.textBackground; border.color: ColorTokens.cardStroke }
        contentItem: TextStyleForm {
            target: window.practice
            languageCode: window.practice.languageCode
        }
        onClosed: input.forceActiveFocus()
    }
}
