import QtQuick

// A fill whose opacity runs from 1 to lowOpacity and back, eased, forever; still while motion is reduced.
Rectangle {
    id: fill

    property real lowOpacity: 0.5
    property real halfPeriod: 0.3
    property bool reduceMotion: false

    SequentialAnimation on opacity {
        running: !fill.reduceMotion && fill.visible
        loops: Animation.Infinite
        alwaysRunToEnd: false
        NumberAnimation { from: 1; to: fill.lowOpacity; duration: fill.halfPeriod * 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { from: fill.lowOpacity; to: 1; duration: fill.halfPeriod * 1000; easing.type: Easing.InOutQuad }
        onRunningChanged: if (!running) fill.opacity = 1
    }
}
