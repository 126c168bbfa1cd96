import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The bar of a program's main destinations at the bottom of a narrow window. `destinations` is a
// list of { icon, label }; `currentIndex` is the selected one.
Control {
    id: control

    readonly property var tokens: TalvirTheme.components.navigationBar
    property var destinations: []
    property int currentIndex: 0
    signal activated(int index)

    implicitWidth: 360
    implicitHeight: tokens.height
    padding: 0
    Accessible.role: Accessible.PageTabList

    contentItem: Row {
        Repeater {
            model: control.destinations
            TalvirNavigationDestination {
                required property var modelData
                required property int index
                width: control.width / Math.max(1, control.destinations.length)
                height: control.height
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
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: TalvirTheme.shape.lineColor
        }
    }
}
