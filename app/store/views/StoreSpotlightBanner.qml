import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Store
import Keystrel.Albums

// The spotlight's wide card: one featured entry at a time, its cover at the trailing edge fading into a
// backdrop taken from that cover, the title, description and a get button at the leading edge, page dots
// and "View All" along the foot. Every 4 seconds the next slide comes, unless the pointer rests on the
// banner or motion is reduced; any change of slide starts the wait again.
Item {
    id: root

    property var items: []
    property bool showsAll: false
    property int index: 0
    property var backdrops: ({})
    readonly property bool isHovered: hover.hovered
    readonly property real bannerWidth: width > 0 ? width : 900
    readonly property bannerLayout layout: StoreRules.bannerLayout(bannerWidth)
    readonly property int current: StoreRules.currentSlide(index, items.length)
    readonly property bool hasCurrent: current >= 0
    // Empty without slides: Qt 6.4 makes no value of a JS object.
    property storeSpotlight noSlide
    readonly property storeSpotlight currentItem: hasCurrent ? items[current] : noSlide
    readonly property color currentBackdrop: hasCurrent && backdrops[currentItem.id] !== undefined
                                             ? backdrops[currentItem.id] : StoreRules.placeholderColor
    readonly property bool mirrored: LayoutMirroring.enabled
    // The auto-advance restarts whenever one of these changes.
    readonly property var advanceKey: [index, isHovered ? 1 : 0, items.length]

    signal open(string id)
    signal showAll()

    function restartAdvance() {
        advance.stop()
        if (visible && StoreRules.carouselAdvances(items.length, isHovered, Appearance.motionReduced))
            advance.start()
    }

    onAdvanceKeyChanged: restartAdvance()
    onVisibleChanged: restartAdvance()
    Component.onCompleted: restartAdvance()
    // With motion reduced a new slide only fades in; otherwise its text also rises into place.
    onCurrentChanged: slideIn.restart()

    Connections {
        target: Appearance
        function onChanged() { root.restartAdvance() }
    }

    Timer {
        id: advance
        objectName: "advance"
        interval: 4000
        onTriggered: root.index = StoreRules.nextSlide(root.index, root.items.length)
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: currentItem.title

    HoverHandler {
        id: hover
    }

    // Under every control: a click that none of them takes opens the entry shown.
    MouseArea {
        anchors.fill: parent
        cursorShape: root.hasCurrent ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: if (root.hasCurrent) root.open(root.currentItem.id)
    }

    Rectangle {
        objectName: "backdrop"
        anchors.fill: parent
        radius: 20
        color: root.currentBackdrop

        Behavior on color {
            enabled: !Appearance.motionReduced
            ColorAnimation { duration: 450; easing.type: Easing.InOutQuad }
        }
    }

    Item {
        id: slide
        anchors.fill: parent
        visible: root.hasCurrent

        CoverFill {
            id: cover
            objectName: "bannerCover"
            anchors.right: parent.right
            width: parent.height
            height: parent.height
            url: root.currentItem.coverURL
            points: parent.height
            radius: 20
            fadesLeading: true
            onLoaded: colour => {
                if (!root.hasCurrent)
                    return
                const recorded = Object.assign({}, root.backdrops)
                recorded[root.currentItem.id] = colour
                root.backdrops = recorded
            }

            CoverFlightSource {
                albumID: root.currentItem.isFolder ? "" : root.currentItem.id
                url: root.currentItem.coverURL
                radius: 0
            }
        }

        Rectangle {
            visible: root.layout.narrow
            anchors.fill: parent
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.currentBackdrop.r, root.currentBackdrop.g, root.currentBackdrop.b,
                                   root.mirrored ? 0 : 0.92)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(root.currentBackdrop.r, root.currentBackdrop.g, root.currentBackdrop.b,
                                   root.mirrored ? 0.92 : 0)
                }
            }
        }

        ColumnLayout {
            id: textColumn
            property real rise: 0
            anchors.left: parent.left
            anchors.leftMargin: root.layout.leadingPadding
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -12 + rise
            width: root.layout.columnMaxWidth
            spacing: 8

            Text {
                objectName: "bannerTitle"
                text: root.currentItem.title
                font: TextStyles.systemFont(root.layout.titleSize, Font.Bold)
                color: "white"
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                style: root.layout.narrow ? Text.Raised : Text.Normal
                styleColor: Qt.rgba(0, 0, 0, 0.4)
                Layout.fillWidth: true
                // A title cut short shows whole on hover.
                ToolTip.visible: titleHover.hovered && truncated
                ToolTip.text: text
                ToolTip.delay: 600
                HoverHandler { id: titleHover }
            }
            Text {
                objectName: "bannerDescription"
                visible: text !== ""
                text: root.currentItem.description
                font: TextStyles.font("body")
                color: Qt.rgba(1, 1, 1, 0.75)
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: root.layout.descriptionLines
                elide: Text.ElideRight
                textFormat: Text.PlainText
                Layout.fillWidth: true
            }
            StoreGetButton {
                objectName: "getButton"
                title: root.currentItem.isFolder ? qsTr("View") : qsTr("Get")
                artwork: root.currentBackdrop
                Layout.topMargin: 8
                onClicked: if (root.hasCurrent) root.open(root.currentItem.id)
            }
        }

        ParallelAnimation {
            id: slideIn
            NumberAnimation { target: cover; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.InOutQuad }
            NumberAnimation { target: textColumn; property: "opacity"; from: 0; to: 1; duration: 450; easing.type: Easing.InOutQuad }
            NumberAnimation {
                target: textColumn
                property: "rise"
                from: Appearance.motionReduced ? 0 : 12
                to: 0
                duration: 450
                easing.type: Easing.InOutQuad
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.35) }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        height: Math.max(dots.implicitHeight, viewAll.implicitHeight)

        PageDots {
            id: dots
            objectName: "bannerDots"
            anchors.centerIn: parent
            visible: root.items.length >= 2
            count: root.items.length
            selection: root.current
            // The kit's property, which the lint of Qt 6.4 reads as a handler and reports as unqualified.
            onArtwork: true // qmllint disable unqualified
            onPageChosen: chosen => root.index = chosen
        }

        T.AbstractButton {
            id: viewAll
            objectName: "viewAll"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsAll && root.bannerWidth >= 560
            leftPadding: 12
            rightPadding: 12
            topPadding: 4
            bottomPadding: 4
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            Accessible.name: qsTr("View All")
            onClicked: root.showAll()

            HoverHandler { cursorShape: Qt.PointingHandCursor }

            background: Rectangle {
                radius: height / 2
                color: Qt.rgba(1, 1, 1, 0.16)
            }
            contentItem: Row {
                spacing: 4
                Text {
                    text: qsTr("View All")
                    font: TextStyles.systemFont(12, Font.DemiBold)
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                SymbolImage {
                    name: root.mirrored ? "chevron.backward" : "chevron.forward"
                    color: "white"
                    width: 10
                    height: 10
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
}
