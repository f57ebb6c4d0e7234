import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Albums

// One step of an album in its texts card: number, state, title, requirement or lock line, best speed and
// attempts, and for a kept step its favourite and practice buttons and a context menu.
Rectangle {
    id: root

    // A step row of the album page model.
    property albumStepRow row
    readonly property bool locked: row.state === "locked"
    readonly property bool actions: row.hasActions

    signal favorite()
    signal practise()
    signal reset()

    implicitHeight: layout.implicitHeight + 16
    radius: 10
    color: row.isNext ? Qt.rgba(ColorTokens.accent.r, ColorTokens.accent.g, ColorTokens.accent.b, 0.08) : "transparent"
    opacity: locked ? 0.7 : 1
    Accessible.role: Accessible.ListItem
    Accessible.name: row.title + ", " + row.secondLine

    RowLayout {
        id: layout
        x: 12
        y: 8
        width: root.width - 24
        spacing: 12

        Text {
            text: root.row.numberText
            font: {
                const chosen = TextStyles.roundedFont(20, Font.Bold)
                return chosen
            }
            color: root.locked ? ColorTokens.tertiaryLabel : ColorTokens.secondaryLabel
            textFormat: Text.PlainText
            Layout.preferredWidth: 34
        }

        SymbolImage {
            name: root.row.state === "passed" ? "checkmark.circle.fill"
                : root.row.state === "open" ? "circle.dashed" : "lock.fill"
            color: root.row.state === "passed" ? AlbumTints.green
                 : root.row.state === "open" ? ColorTokens.accent : ColorTokens.secondaryLabel
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.minimumWidth: 80

            RoleText {
                id: stepTitle
                objectName: "stepTitle"
                // At the leading edge of the interface's direction, whatever the direction of the text itself.
                horizontalAlignment: Text.AlignLeft
                role: "bodyStrong"
                tint: root.locked ? ColorTokens.secondaryLabel : ColorTokens.label
                text: root.row.title
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoleText {
                objectName: "secondLine"
                role: "caption"
                text: root.row.secondLine
                visible: text !== ""
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            visible: root.row.attempts >= 1
            spacing: 2
            Layout.minimumWidth: implicitWidth
            RoleText {
                role: "bodyStrong"
                monospacedDigits: true
                text: root.row.bestWpmText
                Layout.alignment: Qt.AlignRight
            }
            RoleText {
                role: "caption"
                text: root.row.attemptsText
                Layout.alignment: Qt.AlignRight
            }
        }

        IconButton {
            objectName: "favoriteButton"
            visible: !root.locked && root.actions
            title: root.row.isFavorite ? qsTr("Remove from Favourites") : qsTr("Add to Favourites")
            systemImage: root.row.isFavorite ? "star.fill" : "star"
            tint: root.row.isFavorite ? AlbumTints.yellow : ColorTokens.secondaryLabel
            onClicked: root.favorite()
        }

        KitButton {
            objectName: "practiceButton"
            visible: !root.locked && root.actions
            prominent: root.row.isNext
            text: root.row.isNext ? qsTr("Start") : qsTr("Practice")
            onClicked: root.practise()
        }
    }

    TapHandler {
        enabled: root.actions
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    KitMenu {
        id: menu
        QQC.MenuItem {
            text: qsTr("Practice")
            enabled: !root.locked
            onTriggered: root.practise()
        }
        QQC.MenuItem {
            text: qsTr("Reset Progress")
            enabled: root.row.canReset
            onTriggered: root.reset()
        }
    }
}
