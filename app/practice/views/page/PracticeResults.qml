import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The results of a finished run under its text: the speed with its share button, then the accuracy, or the
// verdict of a run without mistakes.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    required property PracticeModel model
    required property PracticePage page
    readonly property bool hasResults: model.phase === "finished" && page.speedSummary.isValid
                                       && page.accuracySummary.isValid
    // Building the results' views takes longer than a frame (15 ms and more): a run's
    // last keystroke is shown first, and the views are built after that frame. A page that opens on a
    // finished run shows them at once.
    property bool isBuilt: false
    readonly property bool shows: hasResults && isBuilt

    implicitHeight: shows ? column.implicitHeight : 0
    visible: shows

    function build() {
        isBuilt = hasResults
    }

    Component.onCompleted: build()
    onHasResultsChanged: if (!hasResults) isBuilt = false

    // Once the frame is done: the other work that waits for it (its signposts) comes first. (qmllint 6.4
    // does not know that Qt.callLater is a method.)
    Connections {
        target: root.Window.window
        enabled: root.hasResults && !root.isBuilt
        function onFrameSwapped() { Qt.callLater(root.build) } // qmllint disable type
    }
    // A window that draws no frame (hidden or covered) still builds them.
    Timer {
        interval: 250
        running: root.hasResults && !root.isBuilt
        onTriggered: root.build()
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 16
        opacity: root.shows ? 1 : 0
        transform: Translate { y: root.shows ? 0 : 24 }

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                RoleText {
                    role: "bodyStrong"
                    text: qsTr("Speed")
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    Layout.fillWidth: true
                    Layout.rightMargin: 12
                    elide: Text.ElideRight
                }
                Loader {
                    active: root.shows
                    sourceComponent: ShareSpeedButton { summary: root.page.speedSummary } // qmllint disable unqualified
                }
            }
            Loader {
                active: root.shows
                Layout.fillWidth: true
                sourceComponent: SessionSpeedCard {
                    summary: root.page.speedSummary // qmllint disable unqualified
                    drill: (word, length) => root.model.makeWordDrill(word, length)
                }
            }
        }

        PracticeSection {
            title: qsTr("Accuracy")
            Layout.fillWidth: true

            Loader {
                width: parent.width
                active: root.shows
                sourceComponent: root.page.hasMistakes ? accuracyCard : noMistakes
            }
        }
    }

    Component {
        id: accuracyCard
        AccuracyCard {
            summary: root.page.accuracySummary // qmllint disable unqualified
            drill: (word, length) => root.model.makeWordDrill(word, length)
        }
    }
    Component {
        id: noMistakes
        ResultBanner {
            objectName: "noMistakesBanner"
            emoji: "hundredPoints"
            title: qsTr("BRILLIANT!!")
            message: qsTr("You have made no mistakes at all!!")
        }
    }
}
