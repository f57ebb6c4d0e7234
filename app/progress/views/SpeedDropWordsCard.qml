import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress
import Keystrel.Results

// The words that cost the user the most speed: the first five as bars, all of them in a popover table
// whose "Practice" buttons start a drill of the word.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
WidgetCard {
    id: root

    // [{ word, drop, seen }], biggest drop first.
    property var words: []
    property int runs: 0
    property bool showsAll: false

    signal practice(string word)

    readonly property var shownWords: words.slice(0, 5)
    readonly property var ramp: ColorTokens.chartRamp()

    title: qsTr("Words that slow you down")
    description: qsTr("Shows the words where you lose the most speed. Each bar is how many WPM that word costs you on average, so a taller bar means a bigger speed drop.")
    note: words.length > 0 ? qsTr("\"%1\" is dropping your speed the most at %2 WPM.").arg(words[0].word).arg(ProgressWords.figure(words[0].drop)) : ""

    trailing: KitButton {
        id: showMore
        objectName: "showMoreButton"
        visible: root.words.length > 0
        text: qsTr("Show more")
        font: TextStyles.font("caption")
        topPadding: 3
        bottomPadding: 3
        leftPadding: 12
        rightPadding: 12
        onClicked: root.showsAll = true

        ResultPopover {
            id: popover
            objectName: "wordsPopover"
            visible: root.showsAll
            onClosed: root.showsAll = false
            x: Math.round(parent.width - width)

            contentItem: ColumnLayout {
                spacing: 12
                RoleText {
                    role: "caption"
                    text: qsTr("Your top words from the last %n races, biggest speed drop first.", "", root.runs)
                    wrapMode: Text.Wrap
                    Layout.maximumWidth: 400
                    Layout.margins: 16
                    Layout.bottomMargin: 0
                }
                WordTable {
                    Layout.preferredWidth: 400
                    Layout.preferredHeight: 340
                    Layout.margins: 16
                    Layout.topMargin: 0
                }
            }
        }
    }

    component WordTable: ColumnLayout {
        spacing: 0
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            RoleText { role: "caption"; text: qsTr("Word"); Layout.fillWidth: true }
            RoleText { role: "caption"; text: qsTr("WPM drop"); Layout.preferredWidth: 70 }
            RoleText { role: "caption"; text: qsTr("Seen"); Layout.preferredWidth: 44 }
            Item { Layout.preferredWidth: 80 }
        }
        ListView {
            objectName: "wordRows"
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.words // qmllint disable unqualified
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: RowLayout {
                id: wordRow
                required property wordDrop modelData
                width: ListView.view.width
                height: 30
                spacing: 8
                RoleText { text: wordRow.modelData.word; elide: Text.ElideRight; Layout.fillWidth: true }
                RoleText { monospacedDigits: true; text: ProgressWords.figure(wordRow.modelData.drop); Layout.preferredWidth: 70 }
                RoleText { monospacedDigits: true; text: ProgressWords.figure(wordRow.modelData.seen); Layout.preferredWidth: 44 }
                KitButton {
                    objectName: "practiceButton"
                    text: qsTr("Practice")
                    font: TextStyles.font("caption")
                    topPadding: 2
                    bottomPadding: 2
                    leftPadding: 10
                    rightPadding: 10
                    Layout.preferredWidth: 80
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTr("Practice \"%1\" on its own").arg(wordRow.modelData.word)
                    onClicked: {
                        root.showsAll = false // qmllint disable unqualified
                        root.practice(wordRow.modelData.word)
                    }
                }
            }
        }
    }

    Item {
        width: parent.width
        implicitHeight: 200

        BarChart {
            objectName: "wordsChart"
            anchors.fill: parent
            visible: root.words.length > 0
            barRadius: 5
            minimumStep: 1
            gradientFill: true
            showsCategoryLabels: true
            topInset: 18
            accessibleLabel: qsTr("Words that slow you down")
            Accessible.description: root.shownWords.map(word => word.word + ": " + qsTr("%1 WPM slower").arg(ProgressWords.figure(word.drop))).join(qsTr(", "))
            bars: root.shownWords.map((word, index) => ({
                key: word.word,
                value: word.drop === null ? 0 : word.drop,
                color: root.ramp[index % root.ramp.length],
                label: word.word,
                valueText: qsTr("%1 WPM slower").arg(ProgressWords.figure(word.drop)),
                topText: ProgressWords.figure(word.drop),
                categoryLabel: word.word
            }))
        }

        RoleText {
            objectName: "emptyState"
            anchors.centerIn: parent
            visible: root.words.length === 0
            role: "bodyStrong"
            tint: ColorTokens.secondaryLabel
            text: ProgressWords.noTestsYet
        }
    }
}
