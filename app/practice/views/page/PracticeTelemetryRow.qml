import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The sector timing of the run; in a ranked race with a known opponent, beside the opponent's card.
// (qmllint 6.4 takes this file's ids for unqualified names inside a component: the lines that use them
// there are marked for it.)
Item {
    id: root

    required property PracticeModel model
    required property PracticePage page
    readonly property bool showsCompetitor: model.isRankedRace && page.hasCompetitor

    implicitHeight: showsCompetitor ? bento.implicitHeight : timing.implicitHeight

    Component {
        id: sectorTiming
        SectorTimingSection {
            timer: root.page.sectorTimer // qmllint disable unqualified
            phase: root.model.phase // qmllint disable unqualified
            elapsed: root.model.elapsedTicks // qmllint disable unqualified
            liveElapsed: () => root.model.currentElapsed()
            competitor: root.page.competitor // qmllint disable unqualified
        }
    }

    Loader {
        id: timing
        objectName: "sectorTiming"
        width: root.width
        active: !root.showsCompetitor
        visible: active
        sourceComponent: sectorTiming
    }

    BentoHeroLayout {
        id: bento
        objectName: "competitorRow"
        width: root.width
        visible: root.showsCompetitor
        breakpoint: 640
        leadingFraction: 0.6
        spacing: 16

        Loader {
            active: root.showsCompetitor
            sourceComponent: sectorTiming
        }
        ColumnLayout {
            spacing: 8

            RoleText {
                role: "bodyStrong"
                text: qsTr("Your competitor")
                Layout.minimumHeight: 22
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            CompetitorCard {
                racer: root.page.competitor
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
