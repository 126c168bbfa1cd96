import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// An on/off switch with an optional text label before it.
Switch {
    id: control

    readonly property color trackOn: enabled ? TalvirTheme.color.primary
                                             : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.12)
    readonly property color trackOff: TalvirTheme.color.surfaceContainerHighest

    implicitWidth: Math.max(implicitContentWidth, implicitIndicatorWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding
    padding: 0
    spacing: 12 * TalvirTheme.textScale
    font: TalvirTheme.type.bodyMedium.font
    Accessible.name: text
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()
    // Screen readers tell its on/off state like a check box's.
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: activate()
    Accessible.onToggleAction: activate()

    function activate() {
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }

    indicator: Rectangle {
        // As large as the text around it.
        readonly property real sizeScale: TalvirTheme.textScale
        implicitWidth: 52 * sizeScale
        implicitHeight: 32 * sizeScale
        x: control.text ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        radius: height / 2
        color: control.checked ? control.trackOn : control.trackOff
        border.width: control.checked ? 0 : 2 * sizeScale
        border.color: control.enabled ? TalvirTheme.color.outline
                                      : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.12)

        Rectangle {
            readonly property real diameter: (control.down ? 28 : control.checked ? 24 : 16)
                                             * parent.sizeScale
            width: diameter
            height: diameter
            radius: diameter / 2
            x: control.checked ? parent.width - width - (parent.height - height) / 2
                               : (parent.height - height) / 2
            y: (parent.height - height) / 2
            color: control.checked ? TalvirTheme.color.onPrimary
                                   : control.enabled ? TalvirTheme.color.outline
                                                     : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38)
            Behavior on x {
                enabled: !control.down
                NumberAnimation { duration: 120 }
            }
        }
        TalvirFocusRing {
            control: control
            controlRadius: parent.radius
        }
    }

    contentItem: TalvirText {
        leftPadding: 0
        rightPadding: control.text ? control.indicator.width + control.spacing : 0
        text: control.text
        textStyle: TalvirTheme.type.bodyMedium.withColor(
            control.enabled ? TalvirTheme.color.onSurface : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38))
        elide: Text.ElideRight
    }
}
