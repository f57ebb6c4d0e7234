import QtQuick
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Notices

// The service's announcements, one card at a time, turning by itself every five seconds back and forth,
// paused while the pointer rests on it, with a dot per page.
Item {
    id: root

    // The announcement values of the notices model.
    property var announcements: []
    property int index: 0
    property bool isReversing: false
    readonly property int count: announcements.length
    readonly property int shownIndex: NoticesKit.shownCarouselIndex(index, count)

    signal openLink(url link)

    function select(target) {
        const position = NoticesKit.selectCarouselPage(index, isReversing, target, count)
        isReversing = position.isReversing
        index = position.index
    }

    function advance() {
        if (count < 2 || hover.hovered)
            return
        const position = NoticesKit.advanceCarousel(index, isReversing, count)
        isReversing = position.isReversing
        index = position.index
    }

    implicitHeight: 150
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Announcements")

    HoverHandler {
        id: hover
    }

    // Restarts whenever the number of announcements changes, keeping the page and the direction.
    onCountChanged: turn.restart()

    Timer {
        id: turn
        interval: 5000
        repeat: true
        running: root.visible
        onTriggered: root.advance()
    }

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 13
        color: "transparent"
        clip: true

        // The lint of Qt 6.4 sees no id outside a delegate's component; the engine resolves them all the same.
        Repeater {
            model: root.announcements

            AnnouncementPage {
                required property announcement modelData
                required property int index

                width: frame.width // qmllint disable unqualified
                height: frame.height // qmllint disable unqualified
                announcement: modelData
                onOpenLink: link => root.openLink(link)
                readonly property bool isShown: index === root.shownIndex // qmllint disable unqualified
                visible: isShown || slide.running
                opacity: isShown ? 1 : 0
                // Later pages wait at the trailing edge, earlier ones at the leading edge.
                x: isShown || Appearance.motionReduced ? 0
                   : (index < root.shownIndex) !== root.LayoutMirroring.enabled ? -width : width // qmllint disable unqualified

                Behavior on x {
                    enabled: !Appearance.motionReduced
                    NumberAnimation { id: slide; duration: 450; easing.type: Easing.OutCubic }
                }
                Behavior on opacity {
                    NumberAnimation { duration: 450; easing.type: Easing.OutCubic }
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 13
        color: "transparent"
        border.width: 1
        border.color: ColorTokens.cardStroke
    }

    Rectangle {
        objectName: "dots"
        visible: root.count >= 2
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        width: dots.width + 16
        height: dots.height
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.25)

        Row {
            id: dots
            anchors.centerIn: parent
            spacing: 8

            // The lint of Qt 6.4 sees no id outside a delegate's component; the engine resolves them all the same.
            Repeater {
                model: root.count

                T.AbstractButton {
                    id: dot
                    required property int index

                    width: 15
                    height: 15
                    focusPolicy: Qt.TabFocus
                    FocusRing { outset: 3; radius: height / 2 }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Announcement %1 of %2")
                                        .arg(Number(index + 1).toLocaleString(Qt.locale(), "f", 0))
                                        .arg(Number(root.count).toLocaleString(Qt.locale(), "f", 0))
                    Accessible.selected: index === root.shownIndex // qmllint disable unqualified
                    onClicked: root.select(index) // qmllint disable unqualified

                    background: Item {}
                    contentItem: Item {
                        Rectangle {
                            anchors.centerIn: parent
                            width: 7
                            height: 7
                            radius: 3.5
                            color: "white"
                            opacity: dot.index === root.shownIndex ? 1 : 0.45 // qmllint disable unqualified
                        }
                    }
                }
            }
        }
    }
}
