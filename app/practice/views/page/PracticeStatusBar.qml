import QtQuick
import Keystrel.Practice

// The fixed row of live figures at the top of the practice page.
PracticeStatusTiles {
    required property PracticePage page

    isRanked: page.isRanked
    wpm: page.wpm
    cpm: page.cpm
    clock: page.clock
    isCountdown: page.isCountdown
    isRunningOut: page.isRunningOut
    accuracy: page.accuracy
    status: page.status
}
