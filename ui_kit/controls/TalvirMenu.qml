import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A popup menu of TalvirMenuItem rows.
Menu {
    id: control

    readonly property var tokens: TalvirTheme.components.popupMenu

    topPadding: 4
    bottomPadding: 4
    font: tokens.textStyle.font
    delegate: TalvirMenuItem {}

    background: Rectangle {
        implicitWidth: 200
        radius: control.tokens.radius
        color: control.tokens.color
        border.width: control.tokens.borderWidth
        border.color: control.tokens.borderColor
        TalvirElevation {
            level: control.tokens.elevation
            radius: parent.radius
        }
    }
}
