import QtQuick
import QtQuick.Window
import Keystrel.UI

// A one-line label that re-reads its text from a function `fps` times a second while it shows in a window
// (at 30, on the step clock the pulses step on), touching the shown text only when it changed. Scrolled
// out of view or clipped away, it skips its ticks: each new text would draw a frame that shows nothing.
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

    // Whether any of the label lies inside its window and inside every clipping item above it.
    function isInView() {
        const window = root.Window.window
        if (!window || !root.visible)
            return false
        let shown = root.mapToItem(null, 0, 0, root.width, root.height)
        for (let item = root.parent; item; item = item.parent) {
            if (!item.clip)
                continue
            const area = item.mapToItem(null, 0, 0, item.width, item.height)
            const left = Math.max(shown.x, area.x)
            const top = Math.max(shown.y, area.y)
            shown = Qt.rect(left, top, Math.min(shown.x + shown.width, area.x + area.width) - left,
                            Math.min(shown.y + shown.height, area.y + area.height) - top)
        }
        return shown.width > 0 && shown.height > 0 && shown.x < window.width && shown.y < window.height
               && shown.x + shown.width > 0 && shown.y + shown.height > 0
    }

    function refresh() {
        if (typeof root.text !== "function")
            return
        const next = String(root.text())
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

    function tick() {
        if (root.isInView())
            root.refresh()
    }

    // At the step clock's rate it ticks on that clock, so that its new texts land on the frames the
    // pulses, glides and springs draw anyway; at any other rate on a timer of its own.
    readonly property bool stepsWithClock: ticker.interval === stepTimer.interval

    Timer {
        id: ticker
        objectName: "ticker"
        interval: 1000 / Math.max(root.fps, 1)
        repeat: true
        running: root.Window.window !== null && !root.stepsWithClock
        onTriggered: root.tick()
    }

    StepTimer {
        id: stepTimer
        running: root.Window.window !== null && root.stepsWithClock
        onTriggered: root.tick()
    }
}
