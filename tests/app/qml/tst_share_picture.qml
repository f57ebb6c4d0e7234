import QtQuick
import QtQuick.Window
import QtTest
import Keystrel.Practice
import Keystrel.Results
import Keystrel.ResultFixtures

// The share button's picture: the whole speed card at the size it is laid out at, as "Save Picture…" writes
// it.
Item {
    id: root
    width: 900
    height: 700

    Component { id: buttonComponent; ShareSpeedButton {} }
    Component { id: cardComponent; SessionSpeedCard { width: 720; isPicture: true } }
    Component { id: savedComponent; Image { cache: false } }

    TestCase {
        name: "SharePicture"
        when: windowShown

        function test_thePictureHoldsTheWholeCard() {
            const summary = ResultFixtures.speedSummary("varied")
            const button = createTemporaryObject(buttonComponent, root, { summary: summary })
            tryVerify(() => button.picture !== null, 5000)
            const card = createTemporaryObject(cardComponent, root, { summary: summary })
            waitForRendering(card)

            // Without a session bus the page's own dialog asks; the test answers in its place, in the folder
            // the dialog was offered.
            const saver = findChild(button, "pictureSaver")
            let file = ""
            saver.fileDialogRequested.connect((fileName, folder) => { file = folder + "/" + fileName })
            saver.save(button.picture, "speed")
            compare(file.split("/").pop(), "speed.png")
            saver.chooseFile(file)
            const saved = createTemporaryObject(savedComponent, root, { source: file })
            tryCompare(saved, "status", Image.Ready)
            const scale = Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
            compare(saved.sourceSize.width, Math.round(760 * scale))
            compare(saved.sourceSize.height, Math.round((card.height + 40) * scale))
        }
    }
}
