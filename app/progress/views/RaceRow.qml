import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Keystrel.UI
import Keystrel.Progress

// One run on one line (two when narrow): practice or ranked, when, the text, the time and the speed and
// accuracy. A click, or Space once Tab reached it, opens its six figures below it.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property raceRow race
    // When the run was practised, relative to now; the row value's own text unless the list keeps it current.
    property string practicedAtText: race.practicedAtText
    property bool isBest: false
    property bool isCurrent: false
    readonly property bool keptOnlyInMemory: race.keptOnlyInMemory
    property bool expanded: false

    implicitHeight: column.implicitHeight + 16
    implicitWidth: column.implicitWidth + 32

    Accessible.role: Accessible.Grouping
    Accessible.name: isBest ? qsTr("Best run") : qsTr("Run")

    Rectangle {
        anchors.fill: parent
        visible: root.isCurrent
        color: Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.1)
    }

    component Identity: Row {
        spacing: 12
        EmojiIcon {
            emoji: root.race.isOffline ? "laptop" : "globeShowingAmericas" // qmllint disable unqualified
            size: "inline"
            anchors.verticalCenter: parent.verticalCenter
            HoverHandler { id: emojiHover }
            ToolTip.visible: emojiHover.hovered
            ToolTip.delay: 600
            ToolTip.text: root.race.isOffline ? qsTr("Practice") : qsTr("Ranked") // qmllint disable unqualified
        }
        Column {
            width: Math.max(100, Math.max(dateLine.implicitWidth, titleText.implicitWidth))
            Row {
                id: dateLine
                spacing: 6
                RoleText { role: "caption"; text: root.practicedAtText; maximumLineCount: 1 } // qmllint disable unqualified
                // A run the database keeps only in memory is lost at quit: it says so for as long as it is.
                RoleText {
                    objectName: "notSaved"
                    visible: root.keptOnlyInMemory // qmllint disable unqualified
                    role: "caption"
                    tint: ColorTokens.warning
                    text: qsTr("Not saved")
                    maximumLineCount: 1
                    HoverHandler { id: notSavedHover }
                    ToolTip.visible: notSavedHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Kept only until you quit: Keystrel could not open its database.")
                }
            }
            RoleText { id: titleText; role: "bodyStrong"; text: root.race.textTitle; maximumLineCount: 1 } // qmllint disable unqualified
        }
    }

    component Figures: Row {
        spacing: 12
        SymbolImage {
            visible: root.isBest && Appearance.isHighContrast // qmllint disable unqualified
            name: "star.fill"
            color: ColorTokens.timingFastest
            width: 14
            height: 14
            anchors.verticalCenter: parent.verticalCenter
            HoverHandler { id: starHover }
            ToolTip.visible: starHover.hovered
            ToolTip.text: qsTr("Best run")
        }
        RoleText {
            objectName: "time"
            role: "subtitle"
            monospacedDigits: true
            italic: true
            tint: root.isBest ? ColorTokens.timingFastest : undefined // qmllint disable unqualified
            text: root.race.hasTime ? root.race.timeText : "" // qmllint disable unqualified
            anchors.verticalCenter: parent.verticalCenter
        }
        Row {
            spacing: 8
            anchors.verticalCenter: parent.verticalCenter
            RoleText {
                role: "body"
                monospacedDigits: true
                width: Math.max(60, implicitWidth)
                horizontalAlignment: Text.AlignRight
                text: qsTr("%1 WPM").arg(ProgressWords.figure(root.race.wpm)) // qmllint disable unqualified
            }
            Rectangle { width: 1; height: 18; color: ColorTokens.separator }
            RoleText {
                role: "body"
                monospacedDigits: true
                width: Math.max(44, implicitWidth)
                horizontalAlignment: Text.AlignLeft
                text: root.race.accuracyText // qmllint disable unqualified
            }
        }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 8
        width: root.width - 32
        spacing: 8

        // Tab reaches it and Space opens it, as a click does.
        T.AbstractButton {
            id: label
            objectName: "raceButton"
            Layout.fillWidth: true
            implicitHeight: implicitContentHeight
            padding: 0
            focusPolicy: Qt.TabFocus
            // Opened, its figures come into sight with it.
            readonly property Item revealedItem: root
            Accessible.role: Accessible.Button
            Accessible.name: root.practicedAtText + ", " + root.race.textTitle + ", " + root.race.timeText
                             + ", " + qsTr("%1 WPM").arg(ProgressWords.figure(root.race.wpm)) + ", " + root.race.accuracyText
                             + (root.keptOnlyInMemory ? ", " + qsTr("Not saved") : "")
            onClicked: root.expanded = !root.expanded

            FocusRing { outset: 6; radius: 8 }
            background: Item {}
            // The two arrangements measure each other, so they have ids, which makes the content item at once
            // rather than late: it is made with the row either way.
            contentItem: FirstThatFits { // qmllint disable deferred-property-id
                width: parent.width

                RowLayout {
                    id: wideLine
                    objectName: "wide"
                    spacing: 12
                    Chevron {}
                    Identity { id: wideIdentity }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                    Figures { id: wideFigures }
                }
                // Made only where the one line does not fit, so that a list of runs does not hold each run's
                // texts twice; until then as large as its two lines would be.
                Item {
                    objectName: "narrow"
                    implicitWidth: Math.max(24 + wideIdentity.implicitWidth, 36 + wideFigures.implicitWidth)
                    implicitHeight: narrowLines.status === Loader.Ready
                                    ? narrowLines.implicitHeight
                                    : Math.max(12, wideIdentity.implicitHeight) + 4 + wideFigures.implicitHeight

                    Loader {
                        id: narrowLines
                        width: parent.width
                        active: label.availableWidth > 0 && label.availableWidth < wideLine.implicitWidth
                        sourceComponent: ColumnLayout {
                            spacing: 4
                            RowLayout { spacing: 12; Chevron {} Identity {} }
                            RowLayout {
                                spacing: 12
                                Layout.leftMargin: 24
                                Figures {}
                                Item { Layout.fillWidth: true }
                            }
                        }
                    }
                }
            }
        }

        // Built only while open: a list of twenty closed rows would otherwise hold a hundred and twenty
        // tiles nobody sees, and every save builds the list again.
        Loader {
            objectName: "details"
            active: root.expanded
            visible: active
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.topMargin: 0
            sourceComponent: RaceDetails { race: root.race } // qmllint disable unqualified
        }
    }

    // It points the way the row reads, as the button that holds it is mirrored (the attached mirroring
    // read from here missed the row's inherited one).
    component Chevron: SymbolImage {
        objectName: "chevron"
        width: 12
        height: 12
        name: label.mirrored ? "chevron.backward" : "chevron.forward" // qmllint disable unqualified
        color: ColorTokens.secondaryLabel
        rotation: root.expanded ? (label.mirrored ? -90 : 90) : 0 // qmllint disable unqualified
        Behavior on rotation { SpringAnimation { spring: 4; damping: 0.85 } }
        Accessible.ignored: true
    }
}
