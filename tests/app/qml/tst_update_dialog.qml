import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Shell

// The update dialog from the keyboard: it opens with its ring on the button that the check's news calls for.
Item {
    id: root
    width: 700
    height: 500

    Component { id: dialogComponent; UpdateDialog { state: "checking"; currentVersion: "0.1.0" } }

    TestCase {
        name: "UpdateDialog"
        when: windowShown

        function test_theKeyboardStartsOnTheButtonTheNewsCallsFor() {
            const dialog = createTemporaryObject(dialogComponent, root)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const dismiss = findChild(dialog.contentItem, "dismissButton")
            tryVerify(() => dismiss.activeFocus && dismiss.visualFocus, 1000, "checking: OK")

            let opened = 0
            dialog.openDownloadPage.connect(() => ++opened)
            dialog.latestVersion = "9.9.0"
            dialog.state = "available"
            const download = findChild(dialog.contentItem, "downloadButton")
            tryVerify(() => download.activeFocus && download.visualFocus, 1000, "available: the download page")
            keyClick(Qt.Key_Space)
            compare(opened, 1)
            tryCompare(dialog, "visible", false)
        }
    }
}
