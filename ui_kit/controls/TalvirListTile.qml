import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TalvirUi

// A row of a list: a leading icon, a title with an optional subtitle, and an optional trailing
// item (a switch, a button). Clickable when something listens to clicked().
ItemDelegate {
    id: control

    readonly property var tokens: TalvirTheme.components.listTile
    property string iconName
    property string subtitle
    property Item trailing: null

    implicitWidth: Math.max(implicitBackgroundWidth,
                            implicitContentWidth + leftPadding + rightPadding)
    // Room above and below the texts also when they are taller than the minimum height.
    implicitHeight: Math.max(subtitle ? tokens.twoLineMinHeight : tokens.minHeight,
                             implicitContentHeight + Math.max(topPadding, tokens.minVerticalPadding)
                             + Math.max(bottomPadding, tokens.minVerticalPadding))
    leftPadding: tokens.paddingLeft
    rightPadding: tokens.paddingRight
    topPadding: tokens.paddingTop
    bottomPadding: tokens.paddingBottom
    font: tokens.titleStyle.font
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    // Enter acts like Space, as on the platform's own buttons.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    onTrailingChanged: if (trailing) trailing.parent = trailingSlot

    contentItem: RowLayout {
        spacing: control.tokens.horizontalTitleGap

        Item {
            visible: control.iconName !== ""
            Layout.minimumWidth: control.tokens.minLeadingWidth
            implicitWidth: leading.implicitWidth
            implicitHeight: leading.implicitHeight
            TalvirIcon {
                id: leading
                anchors.centerIn: parent
                name: control.iconName
                color: control.tokens.iconColor
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            TalvirText {
                Layout.fillWidth: true
                text: control.text
                textStyle: control.tokens.titleStyle
                elide: Text.ElideRight
            }
            TalvirText {
                Layout.fillWidth: true
                visible: control.subtitle !== ""
                text: control.subtitle
                textStyle: control.tokens.subtitleStyle
                wrapMode: Text.Wrap
            }
        }
        Item {
            id: trailingSlot
            visible: control.trailing !== null
            implicitWidth: control.trailing ? control.trailing.implicitWidth : 0
            implicitHeight: control.trailing ? control.trailing.implicitHeight : 0
        }
    }

    background: Rectangle {
        color: "transparent"
        TalvirStateLayer {
            color: TalvirTheme.color.onSurface
            hovered: control.hovered
            pressed: control.down
        }
        TalvirFocusRing {
            anchors.margins: 2
            control: control
            controlRadius: 4
            gap: 0
        }
    }
}
