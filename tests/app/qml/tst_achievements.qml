import QtQuick
import QtTest
import Keystrel.UI
import Keystrel.Profile
import Keystrel.ResultFixtures
import Keystrel.ProfileFixtures

// An achievement's tile as the page's grid shows it.
Item {
    id: root
    width: 800
    height: 600

    Component { id: tileComponent; AchievementTile { width: 250 } }

    TestCase {
        name: "AchievementTile"
        when: windowShown

        function test_aSummaryOfTwoLinesShowsBoth() {
            const tile = createTemporaryObject(tileComponent, root, {
                progress: ProfileFixtures.progress("English Flyer", "mastery", "recent_wpm", 80, "en", 32, "de") })
            waitForRendering(tile)
            const summary = findChild(tile, "summary")
            compare(summary.lineCount, 2)
            verify(!summary.truncated)
        }

        function test_saysItsPercentInTheInterfaceLanguagesDigits() {
            ResultFixtures.setLocale("ar_EG")
            try {
                const tile = createTemporaryObject(tileComponent, root, {
                    progress: ProfileFixtures.progress("Century", "milestones", "total_races", 100, "", 40) })
                compare(tile.Accessible.description, "\u0664\u0660 percent")
            } finally {
                ResultFixtures.setLocale("en_US")
            }
        }
    }
}
