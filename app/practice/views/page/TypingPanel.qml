import QtQuick
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The framed practice text: the canvas, and over it as the run requires the word card of a finished run's
// heatmap, the pulsing frame of a mistake, a placeholder while a ranked race is dealt, and the starting
// lights.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    required property PracticeModel model
    required property PracticePage page
    // The height the page's scroll view offers; the panel takes 0.42 of it, within 170 and 300 points,
    // unless the page limits it to keep the keyboard in view, down to `minimumHeight`.
    property real containerHeight: 600
    property real heightLimit: Infinity
    // The line typed and a glimpse of the next, within the text's insets and the panel's margins.
    readonly property real minimumHeight: Math.max(Math.ceil(textView.tallestLine * 1.25) + 24, 64) + 8 + 12

    // The heatmap word under the pointer and its frame in the text's coordinates; no word is -1.
    property int hoveredSequence: -1
    property rect hoveredFrame
    property bool isOverCard: false
    readonly property wordAnalysis hoveredWord: page.heatmapWord(hoveredSequence)
    readonly property bool isRightToLeft: Qt.locale(model.languageCode).textDirection === Qt.RightToLeft

    // The word under the pointer, or none (a negative sequence): a word shows the card at once, none hides
    // it a quarter of a second later unless the pointer is on the card by then.
    function hoverWord(sequence, frame) {
        hideTimer.stop()
        if (sequence >= 0) {
            hoveredSequence = sequence
            hoveredFrame = frame
            return
        }
        hideTimer.start()
    }

    // Where the card stands in the text area of `areaWidth` × `areaHeight`, which the page lets it leave by
    // `roomAbove` and `roomBelow` before its edge cuts it: below a word of the upper half, above a word of
    // the lower half, and within the area horizontally for a card of 250 points. A card too tall for that
    // side goes to the other if it fits there, else to the side with more room; it never covers its word.
    function cardPosition(frame, areaWidth, areaHeight, cardHeight, roomAbove, roomBelow) {
        const x = Math.min(Math.max(frame.x, 0), Math.max(areaWidth - 250, 0))
        const belowY = frame.y + frame.height + 4
        const aboveY = frame.y - 4 - cardHeight
        const spaceBelow = areaHeight + roomBelow - belowY
        const spaceAbove = frame.y - 4 + roomAbove
        let below = frame.y + frame.height / 2 < areaHeight / 2
        if ((below ? spaceBelow : spaceAbove) < cardHeight)
            below = (below ? spaceAbove : spaceBelow) >= cardHeight ? !below : spaceBelow >= spaceAbove
        return Qt.point(x, below ? belowY : aboveY)
    }

    // The scroll view that shows the panel, whose edges cut a card reaching beyond the text area.
    property Item viewport: null

    implicitHeight: Math.max(minimumHeight, Math.min(heightLimit, Math.min(300, Math.max(170, containerHeight * 0.42)) + 8 + 12))

    Connections {
        target: root.page
        function onHeatmapChanged() { root.hoveredSequence = -1 }
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        interval: 250
        onTriggered: if (!root.isOverCard) root.hoveredSequence = -1
    }

    Rectangle {
        anchors.fill: parent
        radius: 15
        color: ColorTokens.textBackground

        SurfaceBorder { kind: "panel" }
    }

    PracticeTextView {
        id: textView
        objectName: "practiceText"
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        text: root.model.displayText
        isRightToLeft: root.isRightToLeft
        fontSize: root.model.textStyle.pointSize
        fontFamily: root.model.textStyle.fontFamily || ""
        caretStyle: root.model.textStyle.caret
        correctEnd: root.model.lastCorrectIndex
        wrongEnd: root.model.typedCharacters
        showsCaret: root.model.acceptsInput
        caretBlinks: root.model.phase === "ready"
        heatmap: root.page.canvasHeatmap
        onHoverWord: (sequence, frame) => root.hoverWord(sequence, frame)
    }

    // The word card, over the text area, in the text's own coordinates.
    Item {
        anchors.fill: textView
        z: 1

        Loader {
            id: cardLoader
            objectName: "wordCard"
            active: root.hoveredWord.isValid && root.page.analysis.isValid
            opacity: active ? 1 : 0
            Behavior on opacity { enabled: !Appearance.motionReduced; NumberAnimation { duration: 150 } }
            readonly property point place: {
                if (!active || !item)
                    return Qt.point(0, 0)
                const top = root.viewport ? parent.mapToItem(root.viewport, 0, 0).y : 0
                const bottom = root.viewport ? root.viewport.height - top - parent.height : 0
                return root.cardPosition(root.hoveredFrame, parent.width, parent.height, item.implicitHeight,
                                         Math.max(0, top), Math.max(0, bottom))
            }
            x: place.x
            y: place.y

            sourceComponent: WordHeatmapCard {
                word: root.hoveredWord // qmllint disable unqualified
                medianCpm: root.page.analysis.medianCpm // qmllint disable unqualified
                practice: text => {
                    root.hoveredSequence = -1
                    root.model.makeWordDrill(text, 20)
                }

                HoverHandler {
                    onHoveredChanged: {
                        root.isOverCard = hovered // qmllint disable unqualified
                        if (!hovered)
                            root.hoverWord(-1, Qt.rect(0, 0, 0, 0))
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.model.isError
        sourceComponent: MistakeFlash {}
    }

    Loader {
        objectName: "dealingPlaceholder"
        anchors.fill: parent
        active: root.model.isDealing
        sourceComponent: Rectangle {
            radius: 15
            color: ColorTokens.textBackground
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Preparing your race")

            TextLinesSkeleton {
                x: 16
                y: 20
                width: parent.width - 32
                lines: 4
                lineHeight: 18
            }
        }
    }

    // Below the first line of the text, which stays readable while the lights count the run in; they hide
    // the lines after it and take the room the panel leaves there, at most their own size. Where that is
    // too little for the housings whole, each shows only the lamp that lights.
    Loader {
        objectName: "startingLights"
        // The canvas draws its first line 12 points below its top.
        readonly property real firstLineEnd: textView.y + 12 + textView.tallestLine
        x: 8
        y: firstLineEnd
        width: parent.width - 16
        height: Math.max(0, parent.height - 8 - firstLineEnd)
        active: root.model.phase === "startingLights"
        sourceComponent: Rectangle {
            color: ColorTokens.textBackground

            StartingLightsView {
                objectName: "lightsRow"
                x: 8
                width: parent.width - 16
                height: implicitHeight
                anchors.verticalCenter: parent.verticalCenter
                compact: parent.height < wholeHeight
                scale: Math.min(1, parent.height / implicitHeight)
                lit: root.model.litLights // qmllint disable unqualified
            }
        }
    }
}
