import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The column of a program's main destinations at the left of a wide window. `destinations` is a
// list of { icon, label }; `currentIndex` is the selected one.
Control {
    id: control

    readonly property var tokens: TalvirTheme.components.navigationRail
    property var destinations: []
    property int currentIndex: 0
    signal activated(int index)

    implicitWidth: tokens.width
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    topPadding: 12
    bottomPadding: 12
    leftPadding: 0
    rightPadding: 0
    Accessible.role: Accessible.PageTabList

    contentItem: Column {
        spacing: 12
        Repeater {
            model: control.destinations
            TalvirNavigationDestination {
                required property var modelData
                required property int index
                width: control.width
                tokens: control.tokens
                iconName: modelData.icon
                text: modelData.label
                selected: index === control.currentIndex
                onClicked: {
                    control.currentIndex = index
                    control.activated(index)
                }
            }
        }
    }

    background: Rectangle {
        color: control.tokens.background
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: TalvirTheme.shape.lineColor
        }
    }
}
