import QtQuick
import Keystrel.UI

// Asked at quit when the run just finished could be neither stored nor kept on this computer for the next
// start: quitting loses it. Return does not quit; Escape stays.
DialogScaffold {
    id: root

    signal stay()
    signal quitWithoutSaving()

    title: qsTr("Your last run is not saved")
    message: qsTr("Keystrel could neither store the run you just finished nor keep it on this computer to store it later. If you quit now, it is lost. To keep it, free some space and choose Try Again.")
    cancelTitle: qsTr("Cancel")
    primaryTitle: qsTr("Quit Without Saving")
    primaryRole: "destructive"
    primaryTakesReturn: false
    onCancel: stay()
    onPrimary: quitWithoutSaving()
}
