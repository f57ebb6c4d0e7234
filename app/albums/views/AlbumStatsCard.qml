import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// "Your Stats" of an album: six figures of the current run, bones while they load, and a note before the
// first session.
CardSurface {
    id: root

    // Not valid while loading.
    property albumStats values

    readonly property bool loading: !values.isValid
    readonly property bool hasFigures: !loading && values.hasFigures

    // The card's content is made with the card either way: its ids cost no deferral worth keeping.
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 16

        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            SymbolImage {
                name: "chart.bar.xaxis"
                color: ColorTokens.label
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            RoleText {
                role: "subtitle"
                text: qsTr("Your Stats")
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            RoleText {
                role: "caption"
                text: qsTr("In this album")
            }
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: tiles.implicitHeight

            // The tiles' backgrounds come before every tile's content. The scene graph draws the tiles'
            // symbols (or captions, or figures) together only if nothing drawn between them lies under
            // one of them, and a background between two tiles lies under the second: with each tile over
            // its own background, every symbol and text of a tile cost a draw of its own.
            Repeater {
                model: tiles.children
                Rectangle {
                    required property Item modelData
                    x: modelData.x
                    y: modelData.y
                    width: modelData.width
                    height: modelData.height
                    radius: 13
                    color: ColorTokens.cardFillSecondary
                    border.width: 1
                    border.color: ColorTokens.cardStroke
                }
            }

            GridLayout {
                id: tiles
                width: parent.width
                columns: 2
                columnSpacing: 10
                rowSpacing: 10

                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Avg WPM")
                    systemImage: "speedometer"
                    value: root.loading ? "" : AlbumTexts.statsSpeedText(root.hasFigures, root.values.averageWpm)
                    unit: qsTr("words per minute")
                    tint: AlbumTints.blue
                    isPlaceholder: root.loading
                }
                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Best WPM")
                    systemImage: "trophy.fill"
                    value: root.loading ? "" : AlbumTexts.statsSpeedText(root.hasFigures, root.values.bestWpm)
                    unit: qsTr("personal best")
                    tint: AlbumTints.orange
                    isPlaceholder: root.loading
                }
                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Accuracy")
                    systemImage: "checkmark.seal.fill"
                    value: root.loading ? "" : AlbumTexts.statsAccuracyText(root.hasFigures, root.values.averageAccuracy)
                    unit: qsTr("avg correct keys")
                    tint: AlbumTints.green
                    isPlaceholder: root.loading
                }
                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Sessions")
                    systemImage: "flag.checkered"
                    value: root.loading ? "\u2014" : AlbumTexts.integerText(root.values.sessions, false)
                    unit: qsTr("total races done")
                    tint: AlbumTints.purple
                    isPlaceholder: root.loading
                }
                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Avg CPM")
                    systemImage: "keyboard"
                    value: root.loading ? "" : AlbumTexts.statsSpeedText(root.hasFigures, root.values.averageCpm)
                    unit: qsTr("chars per minute")
                    tint: AlbumTints.teal
                    isPlaceholder: root.loading
                }
                AlbumStatTile {
                    Layout.fillWidth: true
                    title: qsTr("Texts Done")
                    systemImage: "text.badge.checkmark"
                    value: root.loading ? "\u2014" : AlbumTexts.integerText(root.values.textsDone, false)
                    unit: qsTr("completed texts")
                    tint: AlbumTints.pink
                    isPlaceholder: root.loading
                }
            }
        }

        RowLayout {
            objectName: "footnote"
            visible: !root.loading && !root.hasFigures
            spacing: 6
            Layout.fillWidth: true
            SymbolImage {
                name: "info.circle"
                color: ColorTokens.secondaryLabel
                Layout.preferredWidth: 14
                Layout.preferredHeight: 14
                Layout.alignment: Qt.AlignTop
            }
            RoleText {
                role: "caption"
                text: qsTr("No sessions yet. Practise a text of this album to see your stats here.")
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
