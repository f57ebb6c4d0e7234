import QtQuick
import Keystrel.UI

// One of the fifty emoji pictures, fitted into a square of one of four sizes.
Image {
    id: root

    // The emoji's case name: rocket, keycap4, firstPlaceMedal ...
    property string emoji
    // inline (18), tile (30), hero (56) or large (80).
    property string size: "tile"
    // The accessible name; without one the picture is hidden from assistive technologies.
    property string label: ""

    readonly property real side: ({ "inline": 18, "tile": 30, "hero": 56, "large": 80 })[size] || 30

    source: UiKit.emojiSource(emoji)
    width: side
    height: side
    sourceSize.width: Math.round(side * 2)
    sourceSize.height: Math.round(side * 2)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true

    Accessible.role: Accessible.Graphic
    Accessible.name: label
    Accessible.ignored: label === ""
}
