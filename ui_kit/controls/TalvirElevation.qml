import QtQuick

// A soft shadow under a shape; the Basic style draws none. `level` is the elevation in pixels.
Item {
    id: elevation

    property real level: 0
    property real radius: 0

    anchors.fill: parent
    visible: level > 0
    z: -1

    Repeater {
        model: 3
        Rectangle {
            required property int index
            anchors.fill: parent
            anchors.topMargin: elevation.level * (index + 1) / 3
            anchors.leftMargin: -index * 0.5
            anchors.rightMargin: -index * 0.5
            anchors.bottomMargin: -elevation.level * (index + 1) / 2
            radius: elevation.radius + index
            color: Qt.rgba(0.06, 0.09, 0.16, 0.07 - index * 0.015)
        }
    }
}
