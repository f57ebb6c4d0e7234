import QtQuick
import QtQuick.Dialogs
import Keystrel.UI

// The file dialog of the export where the desktop has no file chooser portal: it opens when the saver asks
// and hands the saver the chosen file, or the cancel.
FileDialog {
    id: root

    // The model's SavePanelRaceHistorySaver.
    property QtObject saver
    property bool asking: false

    title: qsTr("Export Race History")
    fileMode: FileDialog.SaveFile
    // Qt Quick's own dialog names its button "Open" whatever the mode.
    acceptLabel: qsTr("Save")
    nameFilters: [qsTr("CSV files (*.csv)")]
    defaultSuffix: "csv"

    onAccepted: {
        asking = false
        saver.chooseFile(selectedFile)
    }
    onRejected: {
        asking = false
        saver.cancelChoice()
    }

    // Beneath the dialog the window's menus stand still, as beneath a sheet.
    onAskingChanged: asking ? ModalSheets.hold(null) : ModalSheets.release(true)

    // A page that goes away while the dialog asks cancels the save.
    Component.onDestruction: {
        if (!asking)
            return
        ModalSheets.release(true)
        if (saver)
            saver.cancelChoice()
    }

    Connections {
        target: root.saver
        function onFileDialogRequested(fileName, folder) {
            root.currentFolder = folder
            root.selectedFile = folder.toString() + "/" + encodeURIComponent(fileName)
            root.asking = true
            root.open()
        }
    }
}
