import Keystrel.UI

// An action that deletes or resets something: a capsule filled with the danger colour.
KitButton {
    prominent: true
    tint: ColorTokens.danger
}
