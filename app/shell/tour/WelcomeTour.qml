import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Notices
import Keystrel.Shell

// The short introduction of the first launch: four slides (speed, languages, offline use, a first test
// with the choice of the practice language). It only reports how it ended; the window does the rest.
FocusScope {
    id: root

    // The practice model's bridge, for the language choice of the last slide.
    property PracticeBridge practice: null
    // False in a copy without a service: nothing syncs, so the tour promises none.
    property bool syncs: true
    property int slide: 0
    readonly property int lastSlide: 3
    readonly property bool rightToLeft: LayoutMirroring.enabled
    // The slide's title and paragraphs, in order.
    readonly property var slides: [
        { artwork: "qrc:/keystrel/Welcome/Welcome.svg", title: qsTr("Built for Speed"),
          paragraphs: [qsTr("Train smarter, race others, and see real progress every time you type.")] },
        { artwork: "qrc:/keystrel/Welcome/Languages.svg", title: qsTr("Multi Language Support!"),
          paragraphs: [qsTr("Keystrel offers unlimited texts in a variety of languages. You can practice in the language of your choice and enjoy a dedicated statistics profile and leaderboard for each one."),
                       qsTr("You can change the practice language from the top right corner of the window.")] },
        { artwork: "qrc:/keystrel/Welcome/Connectivity.svg", title: qsTr("Always On!"),
          paragraphs: [qsTr("Whether you're at your desk, on the bus, or even flying offline, Keystrel is always with you."),
                       qsTr("Practice your typing skills anytime, anywhere. No internet required."),
                       root.syncs ? qsTr("Your progress will sync automatically the moment you're back online across all your devices.")
                                  : qsTr("Your progress is kept on this computer.")] },
        { artwork: "", title: qsTr("We Are Offering Much More!"),
          paragraphs: [qsTr("Let's start by doing a quick training test."),
                       qsTr("But first select your keyboard practice language:")] }
    ]

    // True with "Let's Get Started", false with "Skip".
    signal finished(bool getStarted)

    // Moves to the neighbouring slide; false (the key travels on) past either end.
    function move(step) {
        const target = slide + step
        if (target < 0 || target > lastSlide)
            return false
        slide = target
        return true
    }

    function choose(index) {
        if (index >= 0 && index <= lastSlide)
            slide = index
    }

    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    width: 520
    height: 560
    implicitWidth: 520
    implicitHeight: 560
    focus: true
    activeFocusOnTab: true

    Keys.onRightPressed: event => event.accepted = move(rightToLeft ? -1 : 1)
    Keys.onLeftPressed: event => event.accepted = move(rightToLeft ? 1 : -1)
    Keys.onReturnPressed: event => { event.accepted = true; primary.clicked() }
    Keys.onEnterPressed: event => { event.accepted = true; primary.clicked() }
    Keys.onEscapePressed: event => { event.accepted = true; root.finished(false) }

    Item {
        id: slideArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bar.top
        clip: true

        Repeater {
            model: root.slides.length

            // The lint of Qt 6.4 cannot see the file's ids from inside a delegate, where QML can.
            // qmllint disable unqualified
            Item {
                id: page

                required property int index
                readonly property var content: root.slides[index]
                readonly property bool isShown: index === root.slide

                width: slideArea.width
                height: slideArea.height
                visible: isShown || slideMotion.running || fade.running
                opacity: isShown ? 1 : 0
                // A slide enters from the trailing edge going forward and leaves to the leading edge.
                x: isShown || Appearance.motionReduced ? 0
                   : ((index < root.slide) !== root.rightToLeft ? -width : width)
                Accessible.role: Accessible.Pane
                Accessible.name: content.title

                Behavior on x {
                    enabled: !Appearance.motionReduced
                    NumberAnimation { id: slideMotion; duration: 500; easing.type: Easing.OutCubic }
                }
                Behavior on opacity {
                    NumberAnimation { id: fade; duration: 500; easing.type: Easing.OutCubic }
                }

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 228
                        Accessible.ignored: true

                        ServicePicture {
                            anchors.fill: parent
                            visible: page.content.artwork !== ""
                            source: page.content.artwork
                            pixels: 960
                            radius: 10
                        }
                        EmojiIcon {
                            visible: page.content.artwork === ""
                            anchors.centerIn: parent
                            emoji: "rocket"
                            size: "hero"
                        }
                    }

                    RoleText {
                        Layout.fillWidth: true
                        role: "title"
                        text: page.content.title
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    Repeater {
                        model: page.content.paragraphs

                        RoleText {
                            required property string modelData
                            Layout.fillWidth: true
                            role: "body"
                            text: modelData
                            wrapMode: Text.Wrap
                        }
                    }

                    LanguagePicker {
                        visible: page.index === root.lastSlide && root.practice !== null && root.practice.hasModel
                        practice: root.practice
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    Item {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: barRow.implicitHeight + 24

        // Rounded at the bottom only, where it meets the sheet's corners.
        Rectangle {
            anchors.fill: parent
            radius: 13
            color: ColorTokens.cardFillSecondary
        }
        Rectangle {
            width: parent.width
            height: 13
            color: ColorTokens.cardFillSecondary
        }

        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: ColorTokens.separator
        }

        RowLayout {
            id: barRow
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 12
            anchors.bottomMargin: 12
            spacing: 12

            StandardButtonStyle {
                objectName: "skipButton"
                text: qsTr("Skip")
                focusPolicy: Qt.NoFocus
                onClicked: root.finished(false)
            }
            Item { Layout.fillWidth: true }
            PageDots {
                objectName: "pageDots"
                count: 4
                selection: root.slide
                onPageChosen: page => root.choose(page)
            }
            Item { Layout.fillWidth: true }
            AccentButtonStyle {
                id: primary
                objectName: "primaryButton"
                text: root.slide === root.lastSlide ? qsTr("Let's Get Started") : qsTr("Next")
                focusPolicy: Qt.NoFocus
                onClicked: root.slide === root.lastSlide ? root.finished(true) : root.move(1)
            }
        }
    }
}
