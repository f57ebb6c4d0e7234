import QtQuick
import Keystrel.UI
import Keystrel.Practice

// A run that the database would not take: why, in plain words, and Try Again while the run waits in
// memory. Shown under the run's figures until it is stored or another run begins.
Banner {
    id: root

    required property PracticeModel model

    visible: model.saveFailure !== ""
    severity: "error"
    title: model.saveFailure
    message: model.saveFailureReason
    Accessible.role: Accessible.AlertMessage

    // The failure is news about a run that is over: the keyboard goes to Try Again whenever it can help,
    // and the page scrolls the banner into sight with it.
    Connections {
        target: root.model
        function onSaveFailureChanged() {
            if (root.model.canRetrySave)
                retry.forceActiveFocus(Qt.ShortcutFocusReason)
        }
    }

    StandardButtonStyle {
        id: retry
        objectName: "retrySave"
        property Item revealedItem: root
        visible: root.model.saveFailure !== ""
        enabled: root.model.canRetrySave
        text: qsTr("Try Again")
        onClicked: root.model.retrySave()
    }
}
