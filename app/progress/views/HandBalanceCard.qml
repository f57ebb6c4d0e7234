import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress
import Keystrel.Results

// The speed of each hand: both hands filled from the wrist up to their share of the two together, a
// balance bar under them, and a sentence naming the faster hand. Left stays left in every language.
WidgetCard {
    id: root

    property handSpeeds hands

    readonly property bool measured: hands.balance !== "none"

    title: qsTr("Hand balance")
    description: qsTr("Shows how your typing speed splits between hands. Each hand fills to its share of words per minute, so a fuller hand types faster.")
    note: hands.balance === "balanced" ? qsTr("Your hands are balanced.")
        : hands.balance === "left" ? qsTr("Your %1 hand is %2 WPM faster than your %3 hand.").arg(qsTr("left")).arg(ProgressWords.figure(hands.difference)).arg(qsTr("right"))
        : hands.balance === "right" ? qsTr("Your %1 hand is %2 WPM faster than your %3 hand.").arg(qsTr("right")).arg(ProgressWords.figure(hands.difference)).arg(qsTr("left"))
        : ""

    component HandColumn: ColumnLayout {
        id: column
        property bool isLeft
        property var wpm
        property real share
        spacing: 4
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Accessible.role: Accessible.StaticText
        Accessible.name: name.text + ", " + speed.text + ", " + shareText.text

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: outline.implicitWidth
            implicitHeight: 124
            transform: Scale { origin.x: outline.implicitWidth / 2; xScale: column.isLeft ? -1 : 1 }

            HandFigure {
                id: outline
                height: 124
                tint: ColorTokens.cardStroke
            }
            Item {
                id: mask
                objectName: column.isLeft ? "leftFill" : "rightFill"
                readonly property real shown: Math.max(0.001, column.share)
                anchors.bottom: parent.bottom
                width: outline.implicitWidth
                height: 124 * shownAnimated
                clip: true
                property real shownAnimated: shown
                Behavior on shownAnimated { SpringAnimation { spring: 3; damping: 0.85 } }

                HandFigure {
                    y: mask.height - 124
                    height: 124
                    tint: ColorTokens.accent
                }
            }
        }
        RoleText {
            id: name
            role: "caption"
            text: column.isLeft ? qsTr("Left") : qsTr("Right")
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        RoleText {
            id: speed
            role: "bodyStrong"
            monospacedDigits: true
            text: qsTr("%1 WPM").arg(ProgressWords.figure(column.wpm))
            maximumLineCount: 1
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        RoleText {
            id: shareText
            role: "caption"
            monospacedDigits: true
            text: ResultTexts.percentText(column.share, 0)
            maximumLineCount: 1
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 16
        // The hands are a picture of the keyboard: left stays left.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Item {
            Layout.fillWidth: true
            Layout.maximumWidth: 420
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: handsRow.implicitHeight

            RowLayout {
                id: handsRow
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 20
                HandColumn { isLeft: true; wpm: root.hands.left; share: root.hands.leftShare }
                HandColumn { isLeft: false; wpm: root.hands.right; share: root.hands.rightShare }
            }
        }

        // Where the balance bar stands once there are tests, clear of the hands.
        RoleText {
            objectName: "emptyState"
            visible: !root.measured
            role: "bodyStrong"
            tint: ColorTokens.secondaryLabel
            text: ProgressWords.noTestsYet
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            objectName: "balanceBar"
            visible: root.measured
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Layout.alignment: Qt.AlignHCenter
            implicitHeight: 10
            Accessible.ignored: true

            CapsuleProgressBar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                value: root.hands.leftShare
                fill: ColorTokens.accent
            }
            Rectangle {
                anchors.centerIn: parent
                width: 2
                height: 10
                color: ColorTokens.cardFill
            }
        }
    }
}
