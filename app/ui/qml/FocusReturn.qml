import QtQuick

// The item that had the keyboard before something took it for a while (a sheet, a menu), and gives it back
// when that is done. What counts as taking and as done is the owner's to decide.
QtObject {
    // Null while nothing is kept.
    property Item kept: null

    // The first item kept stays until it is given back or forgotten: moving from one menu or sheet to the
    // next keeps what the first one found.
    function keep(item) {
        if (kept === null && item)
            kept = item
    }

    function forget() {
        kept = null
    }

    // Gives the keyboard back to the kept item while it can still take it, and keeps nothing after.
    function giveBack(reason) {
        const item = kept
        kept = null
        if (item && item.visible && item.enabled)
            item.forceActiveFocus(reason)
    }
}
