import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A chip that is one choice of a few; checked when chosen (put several in a ButtonGroup).
AbstractButton {
    id: control

    readonly property var tokens: TalvirTheme.components.chip
    readonly property var selectedColors: TalvirTheme.palette.tone(TalvirTone.Primary)
    readonly property color foreground: !enabled ? TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)
                                                 : checked ? TalvirTheme.color.primary
                                                           : TalvirTheme.color.onSurface

    checkable: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(32 * TalvirTheme.textScale, implicitContentHeight)
    leftPadding: (checked ? 8 : 12) * TalvirTheme.textScale
    rightPadding: 12 * TalvirTheme.textScale
    font: tokens.labelStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.role: Accessible.RadioButton

    contentItem: TalvirButtonContent {
        text: control.text
        iconName: control.checked ? "check" : ""
        textStyle: control.tokens.labelStyle
        color: control.foreground
    }

    background: Rectangle {
        radius: control.tokens.radius
        color: control.checked ? control.selectedColors.background : TalvirTheme.color.surface
        border.width: control.tokens.borderWidth
        border.color: control.checked ? control.selectedColors.border : control.tokens.borderColor

        TalvirStateLayer {
            radius: parent.radius
            color: control.foreground
            hovered: control.hovered
            pressed: control.down
        }
        TalvirFocusRing {
            control: control
            controlRadius: parent.radius
        }
    }
}
