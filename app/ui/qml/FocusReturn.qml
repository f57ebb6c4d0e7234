import QtQuick

// The item that had the keyboard before something took it for a while (a sheet, a menu), and gives it back
// when that is done. What counts as taking and as done is the owner's to decide.
QtObject {
    // Null while nothing is kept.
    property Item kept: null
    // Whether the kept item showed its focus ring, as a control reached with the keyboard does.
    property bool keptShowedFocus: false

    // The first item kept stays until it is given back or forgotten: moving from one menu or sheet to the
    // next keeps what the first one found. `showedFocus` is for an item that has lost the focus already;
    // left out, the item's own ring tells.
    function keep(item, showedFocus) {
        if (kept !== null || !item)
            return
        kept = item
        keptShowedFocus = showedFocus !== undefined ? showedFocus : item.visualFocus === true
    }

    function forget() {
        kept = null
    }

    // The kept item, or where it went away meanwhile (a Sign Out button once signed out) the first control
    // of its group that can take the keyboard; null where neither can.
    function taker(item) {
        if (!item)
            return null
        if (item.visible && item.enabled)
            return item
        const group = item.parent
        if (!group || !group.visible)
            return null
        for (let at = 0; at < group.children.length; ++at) {
            const sibling = group.children[at]
            if (sibling !== item && sibling.visible && sibling.enabled && sibling.activeFocusOnTab)
                return sibling
        }
        return null
    }

    // Gives the keyboard back to the kept item while it can still take it, and keeps nothing after. A
    // control that showed its ring shows it again, so that the keyboard's user sees where they are: Qt shows
    // it only for focus that Tab or a shortcut moved, and a closing popup has already handed the focus back
    // for a reason of its own.
    function giveBack(reason) {
        const item = taker(kept)
        kept = null
        if (!item)
            return
        item.forceActiveFocus(keptShowedFocus ? Qt.TabFocusReason : reason)
        if (keptShowedFocus && item.focusReason !== undefined)
            item.focusReason = Qt.TabFocusReason
    }
}
