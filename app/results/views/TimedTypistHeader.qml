import QtQuick
import Keystrel.UI
import Keystrel.Results

// Who is timed: the competitor's flag (or the person symbol) and name, or "You".
Item {
    id: root

    // A ranked opponent, invalid when the user races their own best.
    property racer competitor

    readonly property bool hasFlag: competitor.isValid && flag.hasFlag

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12

    Row {
        id: row
        x: 12
        y: 6
        width: root.width - 24
        spacing: 8

        Item {
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter

            CountryFlagImage {
                id: flag
                objectName: "flag"
                anchors.fill: parent
                code: root.competitor.isValid ? root.competitor.countryCode : ""
                visible: root.hasFlag
            }
            SymbolImage {
                objectName: "person"
                anchors.fill: parent
                visible: !root.hasFlag
                name: "person.crop.circle.fill"
                color: ColorTokens.secondaryLabel
            }
        }

        Text {
            text: "1"
            textFormat: Text.PlainText
            color: ColorTokens.label
            font: {
                const chosen = TextStyles.systemFont(18, Font.DemiBold)
                chosen.italic = true
                return chosen
            }
            anchors.verticalCenter: parent.verticalCenter
        }

        RoleText {
            id: typistName
            objectName: "name"
            role: "bodyStrong"
            italic: true
            text: root.competitor.isValid ? root.competitor.name : qsTr("You")
            maximumLineCount: 1
            elide: Text.ElideRight
            width: Math.min(implicitWidth, row.width - 18 - 8 - 20 - 8)
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
