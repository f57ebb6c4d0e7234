import QtQuick
import Keystrel.UI
import Keystrel.Leaderboard

// A racer's flag: the country's picture for a two-letter code, else the flag text as it came, in plain text.
// Without a country it takes no room, or, in a list whose names stand in a column, a flag's room.
Item {
    id: root

    property racerRow row
    // The height, as the font size of the flag emoji.
    property real size: 26
    // Keeps a flag's room without a country, so that the names of a list stay in their column.
    property bool keepsRoom: false

    visible: row.hasFlag || keepsRoom
    implicitWidth: !row.hasFlag ? (keepsRoom ? size : 0) : picture.hasFlag ? size : text.implicitWidth
    implicitHeight: visible ? size : 0
    Accessible.ignored: true

    CountryFlagImage {
        id: picture
        objectName: "flagPicture"
        anchors.fill: parent
        visible: root.row.hasFlag
        code: root.row.country
    }

    Text {
        id: text
        anchors.centerIn: parent
        visible: root.row.hasFlag && !picture.hasFlag
        text: root.row.flag
        textFormat: Text.PlainText
        font: TextStyles.systemFont(root.size)
        color: ColorTokens.label
        Accessible.ignored: true
    }
}
