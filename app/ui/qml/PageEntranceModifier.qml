import QtQuick

// A page's content: stamps the moment the page became ready, once, for the cards inside it to rise
// into place after.
Item {
    property bool isReady: true
    // Milliseconds since the epoch, or null before the page was ready.
    property var opened: null
    readonly property var pageEntry: opened
    readonly property bool isPageEntrance: true

    function stamp() {
        if (isReady && opened === null)
            opened = Date.now()
    }

    onIsReadyChanged: stamp()
    Component.onCompleted: stamp()
}
