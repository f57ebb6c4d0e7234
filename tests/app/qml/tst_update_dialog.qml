import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Shell

// The update dialog from the keyboard: it opens with its ring on the button that the check's news calls for.
Item {
    id: root
    width: 700
    height: 500

    QtObject {
        id: fakeUpdater
        property string state: "checking"
        property string currentVersion: "0.1.0"
        property string latestVersion: ""
        property string failure: ""
        property int opened: 0
        function openDownloadPage() { ++opened }
    }

    Component { id: dialogComponent; UpdateDialog { updater: fakeUpdater } }

    TestCase {
        name: "UpdateDialog"
        when: windowShown

        function test_theKeyboardStartsOnTheButtonTheNewsCallsFor() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const dismiss = findChild(dialog.contentItem, "dismissButton")
            tryVerify(() => dismiss.activeFocus && dismiss.visualFocus, 1000, "checking: OK")

            fakeUpdater.latestVersion = "9.9.0"
            fakeUpdater.state = "available"
            const download = findChild(dialog.contentItem, "downloadButton")
            tryVerify(() => download.activeFocus && download.visualFocus, 1000, "available: the download page")
            keyClick(Qt.Key_Space)
            compare(fakeUpdater.opened, 1)
            tryCompare(dialog, "visible", false)
        }
    }
}
