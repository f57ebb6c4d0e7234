import QtQuick
import QtQuick.Templates as T
import Keystrel.UI

// A page indicator: one dot per page between a back and a forward chevron, which show while the pointer is
// over the control. Choosing a dot or a chevron asks for that page through pageChosen; the caller owns the
// current page and decides what a choice does.
Row {
    id: root

    property int count: 0
    // The current page, 0-based.
    property int selection: 0
    // Light marks for a control drawn over artwork.
    property bool onArtwork: false
    readonly property bool mirrored: LayoutMirroring.enabled

    signal pageChosen(int page)

    spacing: 4
    leftPadding: 4
    rightPadding: 4

    HoverHandler {
        id: hover
    }

    component Chevron: T.AbstractButton {
        id: chevron

        property int target
        property string symbol
        property int count
        property bool shows
        property bool overArtwork

        enabled: target >= 0 && target < count
        width: 16
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        opacity: shows && enabled ? 1 : 0
        Accessible.ignored: true
        focusPolicy: Qt.NoFocus

        Behavior on opacity {
            enabled: !Appearance.motionReduced
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }

        contentItem: SymbolImage {
            name: chevron.symbol
            color: chevron.overArtwork ? Qt.rgba(1, 1, 1, 0.85) : ColorTokens.secondaryLabel
            implicitWidth: 10
            implicitHeight: 10
        }
        background: Item {}
    }

    Chevron {
        objectName: "back"
        symbol: root.mirrored ? "chevron.forward" : "chevron.backward"
        target: root.selection - 1
        count: root.count
        shows: hover.hovered
        overArtwork: root.onArtwork
        onClicked: root.pageChosen(target)
    }

    Repeater {
        model: root.count

        // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
        // qmllint disable unqualified
        T.AbstractButton {
            id: dot

            required property int index
            readonly property bool isSelected: index === root.selection

            objectName: "dot" + index
            width: 12
            height: 12
            anchors.verticalCenter: parent.verticalCenter
            focusPolicy: Qt.TabFocus
            FocusRing { outset: 3; radius: height / 2 }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Page %1 of %2").arg(Number(index + 1).toLocaleString(Qt.locale(), "f", 0))
                                                             .arg(Number(root.count).toLocaleString(Qt.locale(), "f", 0))
            Accessible.selected: isSelected
            onClicked: root.pageChosen(index)

            background: Item {}
            contentItem: Item {
                Rectangle {
                    anchors.centerIn: parent
                    width: 6
                    height: 6
                    radius: 3
                    color: root.onArtwork ? Qt.rgba(1, 1, 1, dot.isSelected ? 0.95 : 0.4)
                                          : Qt.rgba(ColorTokens.label.r, ColorTokens.label.g, ColorTokens.label.b,
                                                    dot.isSelected ? 0.75 : 0.2)
                }
            }
        }
        // qmllint enable unqualified
    }

    Chevron {
        objectName: "forward"
        symbol: root.mirrored ? "chevron.backward" : "chevron.forward"
        target: root.selection + 1
        count: root.count
        shows: hover.hovered
        overArtwork: root.onArtwork
        onClicked: root.pageChosen(target)
    }
}
