import QtQuick
import Keystrel.UI
import Keystrel.Practice

// What the last attempt at an album step achieved: the album completed, the step passed, or more
// attempts needed.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Loader {
    id: root

    required property attemptBanner banner
    // Whether the banner may show at all: only once a run has finished.
    property bool shown: true

    active: shown && banner.kind !== ""
    visible: active
    sourceComponent: banner.kind === "completed" ? completed : notice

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
            severity: root.banner.kind === "passed" ? "success" : "warning" // qmllint disable unqualified
            title: root.banner.kind === "passed" ? qsTr("Passed") : qsTr("More attempts needed") // qmllint disable unqualified
            message: root.banner.message // qmllint disable unqualified
        }
    }
}
