import QtQuick
import Keystrel.UI

// How an album step stands against its pass conditions: passed, speed, accuracy and attempts.
Row {
    id: root

    // [{ symbol, text, isMet }].
    property var chips: []

    spacing: 4

    Repeater {
        model: root.chips

        AlbumRequirementChip {
            required property var modelData
            objectName: "stepChip"
            systemImage: modelData.symbol
            text: modelData.text
            isMet: modelData.isMet === null ? undefined : modelData.isMet
        }
    }
}
