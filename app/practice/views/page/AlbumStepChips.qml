import QtQuick
import Keystrel.UI
import Keystrel.Practice

// How an album step stands against its pass conditions: passed, speed, accuracy and attempts.
Row {
    id: root

    property list<albumStepChip> chips

    spacing: 4

    Repeater {
        model: root.chips

        AlbumRequirementChip {
            required property albumStepChip modelData
            objectName: "stepChip"
            systemImage: modelData.symbol
            text: modelData.text
            isMet: modelData.isMet === null ? undefined : modelData.isMet
        }
    }
}
