import QtQuick
import Keystrel.UI

// A small upper-case heading line.
RoleText {
    role: "eyebrow"
    Accessible.role: Accessible.Heading
}
