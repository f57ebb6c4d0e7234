import QtQuick
import QtQuick.Layouts
import Keystrel.UI
import Keystrel.Results
import Keystrel.Practice

// The sector timing of the run; in a ranked race with a known opponent, beside the opponent's card.
Item {
    id: root

    required property PracticeModel model
    required property PracticePage page
    readonly property bool showsCompetitor: model.isRankedRace && page.competitor !== null

    implicitHeight: showsCompetitor ? bento.implicitHeight : timing.implicitHeight

    Component {
        id: sectorTiming
        SectorTimingSection {
            timer: root.page.sectorTimer
            phase: root.model.phase
            elapsed: root.model.elapsedTicks
            liveElapsed: () => root.model.currentElapsed()
            competitor: root.model.isRankedRace ? root.page.competitor : null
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
                racer: root.page.competitor || ({})
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }
}
