import QtQuick

// An operation tied to a view: it runs while the view is shown, runs again (after stopping) whenever its
// key changes, and stops when the view is hidden or goes away.
Item {
    id: root

    // Anything JSON can write; a new value that writes the same text is the same key.
    property var key: null
    property bool active: true

    signal run()
    signal stop()

    property bool running: false
    property string runningKey: ""

    function sync() {
        const shown = active && visible
        const keyText = JSON.stringify(key === undefined ? null : key)
        if (running && (!shown || keyText !== runningKey)) {
            running = false
            stop()
        }
        if (!running && shown) {
            running = true
            runningKey = keyText
            run()
        }
    }

    width: 0
    height: 0

    // Qt's own type description of the Qt object lists callLater as a property, not a method.
    onKeyChanged: Qt.callLater(root.sync) // qmllint disable type
    onActiveChanged: Qt.callLater(root.sync) // qmllint disable type
    onVisibleChanged: Qt.callLater(root.sync) // qmllint disable type
    Component.onCompleted: Qt.callLater(root.sync) // qmllint disable type
    Component.onDestruction: if (running) stop()
}
