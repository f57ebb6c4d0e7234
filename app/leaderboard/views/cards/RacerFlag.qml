import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's flag: the country's picture for a two-letter code, else the flag text as it came, in plain text.
// Takes no room without a country.
Item {
    id: root

    property racerRow row
    // The height, as the font size of the flag emoji.
    property real size: 26

    visible: row.hasFlag
    implicitWidth: !visible ? 0 : picture.hasFlag ? size : text.implicitWidth
    implicitHeight: visible ? size : 0
    Accessible.ignored: true

    CountryFlagImage {
        id: picture
        anchors.fill: parent
        code: root.row.country
    }

    Text {
        id: text
        anchors.centerIn: parent
        visible: !picture.hasFlag
        text: root.row.flag
        textFormat: Text.PlainText
        font: TextStyles.systemFont(root.size)
        color: ColorTokens.label
        Accessible.ignored: true
    }
}
