import QtQuick
import Keystrel.Account
import Keystrel.Profile

// The window's sign-in sheet: the account's dialog with the profile's picture editor for the step after an
// account was made. Read from its file when it first opens.
AuthSheet {
    pictureEditor: Component { ProfilePictureEditor {} }
}
