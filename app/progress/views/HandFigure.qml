import QtQuick

// A raised hand drawn from rounded bars, palm to the viewer, thumb on the left (a left hand is this
// mirrored). `tint` fills it; the caller masks it to show a share.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property color tint

    // The hand in a 100 × 124 box, scaled to the item's height.
    readonly property real unit: height / 124

    implicitWidth: 100 * unit
    implicitHeight: 124

    component Part: Rectangle {
        color: root.tint // qmllint disable unqualified
        antialiasing: true
    }

    // Palm.
    Part { x: 24 * root.unit; y: 56 * root.unit; width: 60 * root.unit; height: 62 * root.unit; radius: 22 * root.unit }
    // Fingers, little finger last.
    Part { x: 26 * root.unit; y: 18 * root.unit; width: 13 * root.unit; height: 66 * root.unit; radius: width / 2 }
    Part { x: 41 * root.unit; y: 4 * root.unit; width: 13 * root.unit; height: 76 * root.unit; radius: width / 2 }
    Part { x: 56 * root.unit; y: 10 * root.unit; width: 13 * root.unit; height: 70 * root.unit; radius: width / 2 }
    Part { x: 71 * root.unit; y: 26 * root.unit; width: 12 * root.unit; height: 58 * root.unit; radius: width / 2 }
    // Thumb, leaning out.
    Part {
        x: 16 * root.unit
        y: 52 * root.unit
        width: 14 * root.unit
        height: 50 * root.unit
        radius: width / 2
        rotation: -36
        transformOrigin: Item.Bottom
    }
}
