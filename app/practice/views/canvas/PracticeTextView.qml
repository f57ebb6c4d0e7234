import QtQuick
import Keystrel.Practice
import Keystrel.UI

// The practice text of the page: the canvas, and over its top and bottom edges, where more text lies
// beyond them, fades into the colour of the panel behind it.
Item {
    id: root

    property alias text: canvas.text
    property alias isRightToLeft: canvas.isRightToLeft
    property alias fontSize: canvas.fontSize
    property alias fontFamily: canvas.fontFamily
    property alias caretStyle: canvas.caretStyle
    property alias correctEnd: canvas.correctEnd
    property alias wrongEnd: canvas.wrongEnd
    property alias showsCaret: canvas.showsCaret
    property alias caretBlinks: canvas.caretBlinks
    property alias heatmap: canvas.heatmap
    property color fadeColor: ColorTokens.textBackground
    readonly property alias canvas: canvas
    readonly property alias tallestLine: canvas.tallestLine

    // The heatmap word under the pointer and its rectangle in this view; -1 when there is none.
    signal hoverWord(int sequence, rect frame)

    TypingTextCanvas {
        id: canvas
        objectName: "canvas"
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Text to type")
        onHoverWord: (sequence, frame) => root.hoverWord(sequence, frame)
    }

    Rectangle {
        objectName: "topFade"
        visible: canvas.fadesTop
        width: parent.width
        height: parent.height * canvas.topFadeEnd
        gradient: Gradient {
            GradientStop { position: 0; color: root.fadeColor }
            GradientStop { position: 1; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
        }
    }

    Rectangle {
        objectName: "bottomFade"
        visible: canvas.fadesBottom
        y: parent.height * canvas.bottomFadeStart
        width: parent.width
        height: parent.height - y
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.fadeColor.r, root.fadeColor.g, root.fadeColor.b, 0) }
            GradientStop { position: 1; color: root.fadeColor }
        }
    }
}
