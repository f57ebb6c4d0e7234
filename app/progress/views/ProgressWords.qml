pragma Singleton
import QtQuick

// The short texts that several progress cards share.
QtObject {
    readonly property string noTestsYet: qsTr("No tests yet")

    // "1 test", else the plural form: 0 reads "0 tests".
    function testCount(count) {
        return count === 1 ? qsTr("1 test") : qsTr("%n tests", "", count)
    }

    // A whole figure for the screen, or an en dash for a figure that has none (null).
    function figure(value) {
        return value === null || value === undefined ? "\u2013" : Number(value).toLocaleString(Qt.locale(), "f", 0)
    }
}
