import Keystrel.UI

// Every secondary action: a neutral capsule with the label in the primary text colour.
KitButton {
    prominent: false
}
