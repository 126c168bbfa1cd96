import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The filled button: the primary action of a view.
Button {
    id: control

    readonly property var tokens: TalvirTheme.components.filledButton
    property string iconName
    // The icon in its outlined style (see TalvirIcon).
    property bool iconOutlined: false
    // The fill; a destructive action passes the scheme's error colour.
    property color containerColor: tokens.background
    readonly property color foreground: enabled ? tokens.foreground
                                                : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)

    implicitWidth: Math.max(tokens.minWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(tokens.minHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: tokens.paddingLeft
    rightPadding: tokens.paddingRight
    topPadding: tokens.paddingTop
    bottomPadding: tokens.paddingBottom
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
        iconOutlined: control.iconOutlined
        textStyle: control.tokens.labelStyle
        color: control.foreground
    }

    background: Rectangle {
        implicitWidth: control.tokens.minWidth
        implicitHeight: control.tokens.minHeight
        radius: control.tokens.radius
        color: control.enabled ? control.containerColor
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
