import Keystrel.UI

// The main action of a sheet, card or page: filled with the tint (the accent colour by default).
KitButton {
    prominent: true
}
