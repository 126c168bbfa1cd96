import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// One destination of a navigation bar or rail: an icon in an indicator pill, its label below.
AbstractButton {
    id: control

    // A TalvirNavigationBarStyle or TalvirNavigationRailStyle.
    property var tokens: TalvirTheme.components.navigationBar
    property string iconName
    property bool selected: false

    implicitWidth: Math.max(64, column.implicitWidth)
    implicitHeight: column.implicitHeight + 8
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    // A screen reader's "press" (Qt 6.4 answers it without clicking).
    Accessible.onPressAction: clicked()
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    contentItem: Item {
        Column {
            id: column
            anchors.centerIn: parent
            spacing: 4

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 32
                radius: 16
                color: control.selected ? control.tokens.indicatorColor : "transparent"

                TalvirStateLayer {
                    radius: parent.radius
                    color: TalvirTheme.color.onSurface
                    hovered: control.hovered
                    pressed: control.down
                }
                TalvirIcon {
                    anchors.centerIn: parent
                    name: control.iconName
                    color: control.selected ? control.tokens.selectedIconColor
                                            : control.tokens.iconColor
                }
                TalvirFocusRing {
                    control: control
                    controlRadius: parent.radius
                }
            }
            TalvirText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.text
                textStyle: control.selected ? control.tokens.selectedLabelStyle
                                            : control.tokens.labelStyle
            }
        }
    }

    background: null
}
