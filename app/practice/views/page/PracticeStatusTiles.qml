import QtQuick
import QtQuick.Controls
import Keystrel.UI
import Keystrel.Results

// The six figure tiles of the status bar: mode, words and characters per minute, the clock, accuracy and
// the race status, in a row of equal tiles.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
ClampedRowLayout {
    id: root
    mirrored: LayoutMirroring.enabled

    property bool isRanked: false
    property int wpm: 0
    property int cpm: 0
    property string clock: "00:00"
    property bool isCountdown: false
    property bool isRunningOut: false
    property real accuracy: 100
    // starting, running, finished or timedOut; waitingPlayers and aborted are drawn when given.
    property string status: "starting"

    readonly property var statusLook: ({
        "waitingPlayers": { emoji: "gameDie", text: qsTr("Waiting Players") },
        "starting": { emoji: "raisedHand", text: qsTr("Ready?") },
        "running": { emoji: "automobile", text: qsTr("MOOVE") },
        "finished": { emoji: "chequeredFlag", text: qsTr("Finished") },
        "aborted": { emoji: "unamusedFace", text: qsTr("Aborted") },
        "timedOut": { emoji: "cryingFace", text: qsTr("Timed out") }
    })[status] || ({ emoji: "raisedHand", text: qsTr("Ready?") })
    readonly property string accuracyText: ResultTexts.percentText(accuracy / 100, 2)

    minWidth: 92
    maxWidth: 176
    spacing: 8

    // The row gives every tile the same width whatever its figure, yet lays all of them out again, each
    // probed at other widths, whenever one's implicit size changes: a figure that changes with every
    // keystroke would repaint the whole row and draw a second frame. Each tile stands in a box of one
    // implicit width.
    component TileBox: Item {
        implicitWidth: root.maxWidth // qmllint disable unqualified
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            objectName: "modeTile"
            emoji: root.isRanked ? "globeShowingAmericas" : "laptop"
            value: root.isRanked ? qsTr("Ranked") : qsTr("Practice")
            anchors.fill: parent
        }
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            objectName: "wpmTile"
            emoji: "rocket"
            value: qsTr("%1 WPM").arg(ResultTexts.integerText(root.wpm))
            anchors.fill: parent
        }
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            objectName: "cpmTile"
            emoji: "horse"
            value: qsTr("%1 CPM").arg(ResultTexts.integerText(root.cpm))
            anchors.fill: parent
        }
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            objectName: "clockTile"
            emoji: "watch"
            value: root.clock
            tint: root.isRunningOut ? ColorTokens.danger : undefined
            anchors.fill: parent
            Accessible.name: root.isCountdown ? qsTr("Time left") : qsTr("Time")
            Accessible.description: root.clock
        }
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            objectName: "accuracyTile"
            emoji: "noEntry"
            value: root.accuracyText
            anchors.fill: parent
            Accessible.name: qsTr("Accuracy")
            Accessible.description: root.accuracyText
        }
    }

    TileBox {
        InfoTile {
            fillsWidth: true
            id: statusTile
            objectName: "statusTile"
            emoji: root.statusLook.emoji
            value: root.statusLook.text
            anchors.fill: parent

            HoverHandler { id: statusHover }
            ToolTip.visible: statusHover.hovered
            ToolTip.text: root.statusLook.text
            ToolTip.delay: 600
        }
    }
}
