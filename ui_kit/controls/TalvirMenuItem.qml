import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// A row of a TalvirMenu, with an optional leading icon.
MenuItem {
    id: control

    readonly property var tokens: TalvirTheme.components.popupMenu
    property string iconName

    implicitWidth: Math.max(implicitBackgroundWidth,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(40 * TalvirTheme.textScale,
                             implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 12 * TalvirTheme.textScale
    rightPadding: 12 * TalvirTheme.textScale
    spacing: 12 * TalvirTheme.textScale
    font: tokens.textStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()

    contentItem: Row {
        spacing: control.spacing
        TalvirIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: control.iconName !== ""
            name: control.iconName
            size: 20
            color: TalvirTheme.components.listTile.iconColor
        }
        TalvirText {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            textStyle: control.tokens.textStyle.withColor(
                control.enabled ? TalvirTheme.color.onSurface : TalvirTheme.alpha(TalvirTheme.color.onSurface, 0.38))
        }
    }

    indicator: null
    arrow: null

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40 * TalvirTheme.textScale
        color: control.highlighted ? TalvirTheme.color.surfaceContainer : "transparent"
        TalvirStateLayer {
            color: TalvirTheme.color.onSurface
            hovered: control.hovered && !control.highlighted
            pressed: control.down
        }
        // The fill alone hardly stands out from the menu: the keyboard's item also gets the ring.
        TalvirFocusRing {
            anchors.margins: 2
            control: control
            controlRadius: 4
            gap: 0
        }
    }
}
