import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The floating action button: the one main action of a page, raised above it. With text it is
// the extended button (icon and label).
Button {
    id: control

    readonly property var tokens: TalvirTheme.components.floatingActionButton
    property string iconName: "add"
    property bool extended: text !== "" && display !== AbstractButton.IconOnly

    implicitWidth: extended ? Math.max(80, implicitContentWidth + leftPadding + rightPadding)
                            : tokens.size
    implicitHeight: tokens.size
    padding: extended ? 16 : 0
    leftPadding: extended ? 16 : 0
    rightPadding: extended ? 20 : 0
    font: tokens.extendedLabelStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: TalvirButtonContent {
        text: control.extended ? control.text : ""
        iconName: control.iconName
        iconSize: 24
        textStyle: control.tokens.extendedLabelStyle
        color: control.tokens.foreground
    }

    background: Rectangle {
        radius: control.tokens.radius
        color: control.tokens.background

        TalvirElevation {
            level: control.down ? control.tokens.highlightElevation : control.tokens.elevation
            radius: parent.radius
        }
        TalvirStateLayer {
            radius: parent.radius
            color: control.tokens.foreground
            hovered: control.hovered
            pressed: control.down
        }
        TalvirFocusRing {
            control: control
            controlRadius: parent.radius
        }
    }
}
