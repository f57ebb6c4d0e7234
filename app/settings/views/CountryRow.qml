import QtQuick
import Keystrel.UI
import Keystrel.Account
import Keystrel.Settings

// The country on the leaderboard. The picker always shows the stored account's country: a change on its
// way disables it, and a failed one leaves the old country with the problem beneath.
Column {
    id: root

    property AccountModel account

    readonly property alias choice: choice

    width: parent ? parent.width : implicitWidth

    CountryChoice {
        id: choice
        account: root.account
    }

    SettingRow {
        emoji: "globeShowingAmericas"
        title: qsTr("Country")
        description: qsTr("Represent your country in the leaderboard")

        CountryPicker {
            id: picker
            objectName: "countryPicker"
            selection: choice.selection
            enabled: !choice.isLocked && root.account.isServiceConfigured
            onPicked: code => {
                choice.choose(code)
                selection = Qt.binding(() => choice.selection)
            }
        }
    }

    ProblemLine {
        objectName: "problem"
        text: choice.problem
    }
}
