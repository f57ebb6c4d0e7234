import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The ranked opponent whose best run the user races: picture, flag, name and speed.
Rectangle {
    id: root

    property racer racer
    readonly property string countryCode: racer.countryCode.toUpperCase()

    implicitWidth: Math.max(240, row.implicitWidth + 32)
    implicitHeight: row.implicitHeight + 32
    radius: 10
    color: ColorTokens.cardFill
    border.width: 1
    border.color: ColorTokens.cardStroke

    Accessible.role: Accessible.StaticText
    Accessible.name: racer.name + ", " + speed.text + ", " + opponent.text

    RowLayout {
        id: row
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Item {
            implicitWidth: 62
            implicitHeight: 62
            Accessible.ignored: true

            Avatar {
                anchors.centerIn: parent
                size: 42
                name: root.racer.name
                imageURL: root.racer.pictureURL
            }
            RunnerTyre {
                anchors.fill: parent
                wpm: root.racer.wpm
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            RowLayout {
                spacing: 6
                Layout.fillWidth: true

                CountryFlagImage {
                    objectName: "flag"
                    code: root.countryCode
                    visible: root.countryCode !== "" && hasFlag
                    implicitWidth: 22
                    implicitHeight: 22
                    Accessible.ignored: true
                }
                RoleText {
                    id: competitorName
                    objectName: "competitorName"
                    role: "subtitle"
                    text: root.racer.name
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Accessible.ignored: true
                }
            }
            RoleText {
                id: speed
                role: "metric"
                monospacedDigits: true
                text: qsTr("%1 WPM").arg(root.racer.wpm)
                Accessible.ignored: true
            }
            RoleText {
                id: opponent
                role: "caption"
                text: qsTr("Ranked opponent")
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
