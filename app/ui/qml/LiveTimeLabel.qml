import QtQuick
import QtQuick.Window
import Keystrel.UI

// A one-line label that re-reads its text from a function `fps` times a second while it shows in a window
// (at 30, on the step clock the pulses step on), touching the shown text only when it changed. Scrolled
// out of view or clipped away, it skips its ticks (`LiveTimeLabelTicker`): each new text would draw a
// frame that shows nothing.
// It is always as large as its `template`.
Item {
    id: root

    // A function that returns the text to show.
    property var text: null
    property font font: TextStyles.clockFont()
    property color color: ColorTokens.label
    property string template: ""
    property real fps: 30
    readonly property alias shownText: label.text

    function refresh() {
        if (typeof root.text !== "function")
            return
        // A property cannot be declared a function in QML, so qmllint takes the call for a mistake.
        const next = String(root.text()) // qmllint disable type
        if (next !== label.text)
            label.text = next
    }

    implicitWidth: Math.ceil(metrics.advanceWidth) + 2
    implicitHeight: Math.ceil(fontMetrics.ascent + fontMetrics.descent + fontMetrics.leading)

    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    onTextChanged: refresh()
    Component.onCompleted: refresh()

    TextMetrics {
        id: metrics
        font: root.font
        text: root.template
    }

    FontMetrics {
        id: fontMetrics
        font: root.font
    }

    Text {
        id: label
        anchors.fill: parent
        font: root.font
        color: root.color
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        clip: true
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        Accessible.ignored: true
    }

    readonly property bool stepsWithClock: ticker.stepsWithClock

    LiveTimeLabelTicker {
        id: ticker
        objectName: "ticker"
        item: root
        interval: 1000 / Math.max(root.fps, 1)
        running: root.Window.window !== null
        onTriggered: root.refresh()
    }
}
