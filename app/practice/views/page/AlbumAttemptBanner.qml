import QtQuick
import Keystrel.UI

// What the last attempt at an album step achieved: the album completed, the step passed, or more
// attempts needed.
Loader {
    id: root

    // The page's attempt banner value, or null.
    property var banner: null

    active: banner !== null
    visible: active
    sourceComponent: banner && banner.kind === "completed" ? completed : notice

    Component {
        id: completed
        ResultBanner {
            objectName: "albumCompleted"
            emoji: "partyPopper"
            title: qsTr("Congratulations!")
            message: qsTr("You've completed the album! Check your album stats in Albums.")
        }
    }
    Component {
        id: notice
        Banner {
            objectName: "attemptNotice"
            severity: root.banner.kind === "passed" ? "success" : "warning"
            title: root.banner.kind === "passed" ? qsTr("Passed") : qsTr("More attempts needed")
            message: root.banner.message || ""
        }
    }
}
