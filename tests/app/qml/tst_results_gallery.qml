import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Results
import Keystrel.ResultFixtures

// Every result view in its states, drawn in the light and the dark appearance. Under Xvfb (not offscreen)
// the pictures show the shadows too; set KEYSTREL_GALLERY to a folder to keep them.
Item {
    id: root
    width: 1400
    height: 2300

    readonly property var typed: ResultFixtures.analysis("typed")
    property var rating: ResultFixtures.makeRating("The Quick Fox")
    property var failedRating: ResultFixtures.makeRating("")
    property var sentRating: ResultFixtures.makeRating("")

    Rectangle {
        anchors.fill: parent
        color: ColorTokens.windowBackground
    }

    Row {
        x: 20
        y: 20
        spacing: 20

        Column {
            width: 820
            spacing: 16

            SessionSpeedCard {
                id: firstCard
                width: parent.width
                summary: ResultFixtures.speedSummary("varied")
            }
            SessionSpeedCard {
                objectName: "sortedCard"
                width: parent.width
                summary: ResultFixtures.speedSummary("varied")
                Component.onCompleted: contentItem.children[1].children[2].sort = "fastestFirst"
            }
            AccuracyCard {
                width: parent.width
                summary: ResultFixtures.accuracySummary(4, true)
            }
            AccuracyCard {
                width: 560
                summary: ResultFixtures.accuracySummary(0)
            }
        }

        Column {
            width: 520
            spacing: 16

            HeatmapInsights {
                width: parent.width
            }
            HeatmapInsights {
                width: parent.width
                analysis: root.typed
            }
            Row {
                spacing: 16
                WordHeatmapCard {
                    word: root.typed.words[2]
                    medianCpm: root.typed.medianCpm
                }
                WordHeatmapCard {
                    word: root.typed.words[3]
                    medianCpm: root.typed.medianCpm
                }
            }
            SectorTimingSection {
                width: parent.width
                timer: ResultFixtures.sectorTimer("both", 0)
                phase: "ready"
            }
            SectorTimingSection {
                width: parent.width
                timer: ResultFixtures.sectorTimer("both", 0)
                phase: "running"
                liveElapsed: () => 4560000
            }
            SectorTimingSection {
                width: parent.width
                timer: ResultFixtures.sectorTimer("both", 2)
                phase: "running"
                elapsed: ResultFixtures.sectorElapsed(2)
                liveElapsed: () => ResultFixtures.sectorElapsed(2) + 4500000
            }
            SectorTimingSection {
                id: finishedSection
                width: parent.width
                timer: ResultFixtures.sectorTimer("both", 4)
                phase: "finished"
                elapsed: ResultFixtures.sectorElapsed(4)
            }
            SectorTimingSection {
                width: parent.width
                timer: ResultFixtures.sectorTimer("bestOnly", 4)
                phase: "finished"
                elapsed: ResultFixtures.sectorElapsed(4)
                competitor: ResultFixtures.racer("Mariana Okonkwo-Lindqvist", "ng")
            }
            SectorTimingSection {
                width: parent.width
                timer: ResultFixtures.sectorTimer("firstRun", 2)
                phase: "timedOut"
                elapsed: ResultFixtures.sectorElapsed(2) + 30000000
                competitor: ResultFixtures.racer("Nobody", "")
            }
            Column {
                spacing: 10
                RateSessionControl { rating: root.rating }
                RateSessionControl { rating: root.failedRating }
                RateSessionControl { rating: root.sentRating }
            }
            SessionRatingForm {
                rating: root.rating
            }
        }
    }

    TestCase {
        name: "ResultsGallery"
        when: windowShown

        function settle(rating, accepted) {
            rating.comment = "A calm and useful run"
            rating.rating = 4
            rating.submit()
            ResultFixtures.answerRating(accepted)
            tryVerify(() => rating.sendState === (accepted ? "sent" : "failed"), 5000)
        }

        function test_drawsEveryViewInLightAndDark() {
            settle(root.failedRating, false)
            settle(root.sentRating, true)
            // The finished card past its gap window.
            findChild(finishedSection, "card").showsGap = false
            for (const dark of [false, true]) {
                Appearance.isDark = dark
                // One picture with a word's drill popover open, one with the colour legend.
                for (const [name, opener] of [["drill", findChild(firstCard, "chips").children[1]],
                                              ["legend", findChild(finishedSection, "legendButton")]]) {
                    mouseClick(opener)
                    wait(300)
                    waitForRendering(root)
                    const picture = grabImage(root)
                    verify(picture.width > 0)
                    if (galleryFolder !== "")
                        picture.save(galleryFolder + "/results-" + name + "-" + (dark ? "dark" : "light") + ".png")
                    keyClick(Qt.Key_Escape)
                    wait(100)
                }
            }
            Appearance.isDark = false
        }
    }
}
