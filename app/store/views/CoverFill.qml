import QtQuick
import Keystrel.UI
import Keystrel.Store

// A cover edge to edge over the placeholder colour: a picture that had to load fades in over 0.2 s, a
// cached one is there at once. `loaded` gives the backdrop colour of every picture it ends up showing.
Item {
    id: root

    property url url
    property real points: 300
    property bool topAligned: false
    property real radius: 0
    property bool fadesLeading: false

    signal loaded(color backdrop)

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: StoreRules.placeholderColor
        visible: !root.fadesLeading
    }

    CoverFillImage {
        id: image
        objectName: "coverImage"
        anchors.fill: parent
        url: root.url
        points: root.points
        topAligned: root.topAligned
        radius: root.radius
        fadesLeading: root.fadesLeading
        rightToLeft: root.LayoutMirroring.enabled
        visible: hasImage
        onLoaded: backdrop => root.loaded(backdrop)
        onRevealed: {
            if (Appearance.motionReduced)
                return
            opacity = 0
            fadeIn.restart()
        }

        NumberAnimation {
            id: fadeIn
            target: image
            property: "opacity"
            to: 1
            duration: 200
            easing.type: Easing.OutQuad
        }
    }
}
