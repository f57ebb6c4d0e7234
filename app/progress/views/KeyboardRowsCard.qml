import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Progress

// The speed of each keyboard row, its colour ranking the rows from fastest to slowest, with every key of
// the row shaded by how much it slows the user down within it. The rows keep their left-to-right order
// in every language.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
WidgetCard {
    id: root

    // keyRow values, number row first.
    property var rows: []

    readonly property var fastest: {
        let found = null
        for (const row of rows) {
            if (row.rank !== null && (found === null || row.wpm > found.wpm))
                found = row
        }
        return found
    }
    // The titles' column is 74 wide, or as wide as the longest title where a translation is longer, so that
    // no title is cut and the keys of every row start together.
    readonly property real titleWidth: {
        let widest = 74
        for (let i = 0; i < titleProbes.children.length; ++i)
            widest = Math.max(widest, Math.ceil(titleProbes.children[i].implicitWidth))
        return widest
    }
    readonly property var wideIndents: ({ "Number row": 0, "Top row": 6, "Home row": 10, "Bottom row": 16 })
    readonly property var compactIndents: ({ "Number row": 0, "Top row": 4, "Home row": 8, "Bottom row": 12 })

    function rankColor(rank) {
        switch (rank) {
        case 0: return ColorTokens.performanceFull
        case 1: return ColorTokens.performanceMid
        case 2: return ColorTokens.performanceMidLow
        case 3: return ColorTokens.performanceLow
        }
        return ColorTokens.keyNeutral
    }
    function speedText(row) {
        return row.wpm === null ? "\u2013" : qsTr("%1 WPM").arg(ProgressWords.figure(row.wpm))
    }
    // The row's slowest key is shaded strongest and its fastest faintest.
    function keyFill(ratio, tone) {
        if (ratio === null)
            return Qt.rgba(ColorTokens.keyNeutral.r, ColorTokens.keyNeutral.g, ColorTokens.keyNeutral.b, 0.5)
        const alpha = ratio > 0 ? (220 - 170 * Math.min(ratio, 1)) / 255 : 220 / 255
        return Qt.rgba(tone.r, tone.g, tone.b, alpha)
    }

    // The key's letter in the label colour, or in black or white where the label colour would not read on
    // the key's shade (dark mode's bright yellow and green keys).
    function legendColor(fill) {
        const ground = ColorTokens.windowBackground
        const seen = Qt.rgba(fill.r * fill.a + ground.r * (1 - fill.a), fill.g * fill.a + ground.g * (1 - fill.a),
                             fill.b * fill.a + ground.b * (1 - fill.a), 1)
        const luminance = color => {
            const channel = value => value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
            return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b)
        }
        const contrast = color => {
            const [lighter, darker] = [luminance(color), luminance(seen)].sort((a, b) => b - a)
            return (lighter + 0.05) / (darker + 0.05)
        }
        const label = Qt.color(ColorTokens.label)
        if (contrast(label) >= 4.5)
            return label
        return contrast(Qt.color("black")) > contrast(Qt.color("white")) ? Qt.color("black") : Qt.color("white")
    }

    title: qsTr("Keyboard row speed")
    description: qsTr("How fast you type on each keyboard row. Row color ranks fastest (green) to slowest (red). Key shading shows which individual keys slow you down within that row.")
    note: fastest !== null ? qsTr("%1 is your fastest row at %2 WPM").arg(fastest.title).arg(ProgressWords.figure(fastest.wpm)) : ""

    component KeyChips: RowLayout {
        id: chips
        property keyRow row
        property real indent
        spacing: 3
        Layout.leftMargin: indent
        Repeater {
            model: chips.row.keys
            Rectangle {
                required property keySpeed modelData
                objectName: "key-" + modelData.id
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: 1
                implicitHeight: 26
                radius: 5
                color: root.keyFill(modelData.ratio, root.rankColor(chips.row.rank)) // qmllint disable unqualified
                Text {
                    anchors.fill: parent
                    anchors.margins: 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: parent.modelData.label
                    textFormat: Text.PlainText
                    font: TextStyles.captionStrong()
                    color: root.legendColor(parent.color) // qmllint disable unqualified
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.floor(font.pixelSize * 0.65)
                }
            }
        }
    }

    component RowLine: Item {
        id: line
        property keyRow row
        property bool wide
        implicitHeight: wide ? wideLine.implicitHeight : compactLine.implicitHeight
        implicitWidth: wide ? wideLine.implicitWidth : compactLine.implicitWidth
        Accessible.role: Accessible.StaticText
        Accessible.name: row.title
        Accessible.description: row.wpm === null ? ProgressWords.noTestsYet : root.speedText(row) // qmllint disable unqualified

        RowLayout {
            id: wideLine
            visible: line.wide
            width: line.width
            spacing: 12
            Rectangle { width: 4; height: 32; radius: 2.5; color: root.rankColor(line.row.rank) } // qmllint disable unqualified
            ColumnLayout {
                spacing: 0
                Layout.preferredWidth: root.titleWidth // qmllint disable unqualified
                Layout.maximumWidth: root.titleWidth // qmllint disable unqualified
                Layout.fillWidth: false
                RoleText { role: "caption"; text: line.row.title; maximumLineCount: 1; elide: Text.ElideRight; Layout.fillWidth: true }
                RoleText { role: "bodyStrong"; monospacedDigits: true; text: root.speedText(line.row); maximumLineCount: 1 } // qmllint disable unqualified
            }
            KeyChips { row: line.row; indent: root.wideIndents[line.row.row] || 0; Layout.fillWidth: true } // qmllint disable unqualified
        }

        ColumnLayout {
            id: compactLine
            visible: !line.wide
            width: line.width
            spacing: 4
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                Rectangle { width: 4; height: 14; radius: 2.5; color: root.rankColor(line.row.rank) } // qmllint disable unqualified
                RoleText { role: "caption"; text: line.row.title; maximumLineCount: 1 }
                Item { Layout.fillWidth: true }
                RoleText { role: "bodyStrong"; monospacedDigits: true; text: root.speedText(line.row); maximumLineCount: 1 } // qmllint disable unqualified
            }
            KeyChips { row: line.row; indent: root.compactIndents[line.row.row] || 0; Layout.fillWidth: true } // qmllint disable unqualified
        }
    }

    // The titles as the lines lay them out, measured once for all lines.
    Item {
        id: titleProbes
        visible: false
        Repeater {
            model: root.rows
            RoleText { required property keyRow modelData; role: "caption"; text: modelData.title }
        }
    }

    FirstThatFits {
        objectName: "arrangements"
        width: parent.width
        visible: root.fastest !== null
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        ColumnLayout {
            objectName: "wide"
            spacing: 12
            Repeater {
                model: root.rows
                RowLine {
                    required property keyRow modelData
                    row: modelData
                    wide: true
                    Layout.fillWidth: true
                    Layout.minimumWidth: 420
                }
            }
        }
        ColumnLayout {
            objectName: "compact"
            spacing: 12
            Repeater {
                model: root.rows
                RowLine { required property keyRow modelData; row: modelData; wide: false; Layout.fillWidth: true }
            }
        }
    }

    Item {
        width: parent.width
        implicitHeight: 180
        visible: root.fastest === null
        RoleText {
            objectName: "emptyState"
            anchors.centerIn: parent
            role: "bodyStrong"
            tint: ColorTokens.secondaryLabel
            text: ProgressWords.noTestsYet
        }
    }
}
