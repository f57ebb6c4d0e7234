import QtQml
import Keystrel.Texts

// What the My Texts page has chosen, which its list reads and writes: the selected row's text and the text
// whose deletion waits for the user's answer.
QtObject {
    // The id of the selected row's text; empty for none.
    property string selection: ""
    // Invalid while no deletion waits.
    property customTextItem pendingDeletion
    // Never assigned: the invalid item that clears the pending deletion.
    property customTextItem none
}
