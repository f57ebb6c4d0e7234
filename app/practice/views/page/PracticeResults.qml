import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The results of a finished run under its text: the speed with its share button, then the accuracy, or the
// verdict of a run without mistakes.
Item {
    id: root

    required property PracticeModel model
    required property PracticePage page
    readonly property bool shows: model.phase === "finished" && page.speedSummary !== null && page.accuracySummary !== null

    implicitHeight: shows ? column.implicitHeight : 0
    visible: shows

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
                    sourceComponent: ShareSpeedButton { summary: root.page.speedSummary }
                }
            }
            Loader {
                active: root.shows
                Layout.fillWidth: true
                sourceComponent: SessionSpeedCard {
                    summary: root.page.speedSummary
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
            summary: root.page.accuracySummary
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
