import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The outlined button: a secondary action beside a filled one.
Button {
    id: control

    readonly property var tokens: TalvirTheme.components.outlinedButton
    property string iconName
    readonly property color foreground: enabled ? tokens.foreground
                                                : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)

    implicitWidth: Math.max(tokens.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(tokens.minHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: tokens.paddingLeft
    rightPadding: tokens.paddingRight
    topPadding: 0
    bottomPadding: 0
    font: tokens.labelStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: TalvirButtonContent {
        text: control.text
        iconName: control.iconName
        textStyle: control.tokens.labelStyle
        color: control.foreground
    }

    background: Rectangle {
        implicitWidth: control.tokens.minWidth
        implicitHeight: control.tokens.minHeight
        radius: control.tokens.radius
        color: control.tokens.background
        border.width: control.tokens.borderWidth
        border.color: control.enabled ? control.tokens.borderColor
                                      : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.12)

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
