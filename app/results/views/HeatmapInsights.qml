import QtQuick
import Keystrel.UI
import Keystrel.Results

// Under the heatmap: its legend, an indicator while the analysis runs, and four insight tiles (clean
// words, slowest words, most missed characters, longest pause), sample placeholders until `analysis`
// (a session analysis value, invalid until then) arrives.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    property sessionAnalysis analysis

    readonly property bool hasAnalysis: analysis.isValid

    function mistakeCountText(count) {
        if (count === 0)
            return qsTr("No mistakes")
        if (count === 1)
            return qsTr("1 mistake")
        return qsTr("%1 mistakes").arg(ResultTexts.integerText(count))
    }

    // Whole percent in single precision, halves away from zero; some clean words but not all never read as
    // none or all (851 of 852 read 99%).
    function cleanShare(clean, typed) {
        if (typed === 0)
            return 0
        const whole = Math.round(Math.fround(Math.fround(clean * 100) / typed))
        return (clean > 0 && clean < typed ? Math.min(Math.max(whole, 1), 99) : whole) / 100
    }

    readonly property var tiles: hasAnalysis ? [
        {
            title: qsTr("Clean words"),
            value: ResultTexts.percentText(cleanShare(analysis.cleanWordsCount, analysis.typedWordsCount), 0),
            detail: qsTr("%1 of %2 words").arg(ResultTexts.integerText(analysis.cleanWordsCount))
                                           .arg(ResultTexts.integerText(analysis.typedWordsCount)),
            twoLines: false
        },
        {
            title: qsTr("Slowest words"),
            value: ResultTexts.wordList(analysis.slowestWords.map(word => word.word), qsTr(", ")) || "—",
            detail: qsTr("Worth practicing"),
            twoLines: true
        },
        {
            title: qsTr("Most missed"),
            value: analysis.trickiestCharacters.length > 0
                   ? analysis.trickiestCharacters.map(entry => (entry.character === " " ? qsTr("space") : entry.character)
                                                                + " ×" + ResultTexts.integerText(entry.count)).join("   ")
                   : "—",
            detail: analysis.missedCharacters === 0 ? qsTr("No missed letters") : mistakeCountText(analysis.missedCharacters),
            twoLines: false
        },
        {
            title: qsTr("Longest pause"),
            value: analysis.longestPause.isValid ? qsTr("%1s").arg(ResultTexts.secondsText(analysis.longestPause.hesitation)) : "—",
            detail: analysis.longestPause.isValid ? qsTr("before \"%1\"").arg(ResultTexts.shownWord(analysis.longestPause.word)) : qsTr("No long pauses"),
            twoLines: false
        }
    ] : [
        { title: qsTr("Clean words"), value: "88%", detail: "44 of 50 words", twoLines: false },
        { title: qsTr("Slowest words"), value: "typing, early", detail: "Worth practicing", twoLines: true },
        { title: qsTr("Most missed"), value: "e ×2   t ×1", detail: "3 mistakes", twoLines: false },
        { title: qsTr("Longest pause"), value: "1.2s", detail: "before \"skill\"", twoLines: false }
    ]

    implicitWidth: grid.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(legend.height, analyzing.implicitHeight)

            HeatmapLegend {
                id: legend
                width: Math.max(0, parent.width - analyzing.implicitWidth - 12)
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
            }

            HeatmapAnalyzing {
                id: analyzing
                objectName: "analyzing"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                opacity: root.hasAnalysis ? 0 : 1
                Accessible.ignored: root.hasAnalysis
            }
        }

        EvenGridLayout {
            id: grid
            mirrored: LayoutMirroring.enabled
            objectName: "tiles"
            width: parent.width
            narrowColumns: 2
            spacing: 12

            Repeater {
                model: root.tiles

                InsightTile {
                    required property var modelData
                    required property int index
                    objectName: "tile" + index
                    title: modelData.title
                    value: modelData.value
                    detail: modelData.detail
                    isPlaceholder: !root.hasAnalysis // qmllint disable unqualified
                    reservesTwoValueLines: modelData.twoLines
                }
            }
        }
    }
}
