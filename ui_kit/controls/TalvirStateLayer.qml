import QtQuick

// The tint over a control while it is hovered or pressed, in the colour of its content.
Rectangle {
    property bool hovered: false
    property bool pressed: false

    anchors.fill: parent
    opacity: pressed ? 0.12 : hovered ? 0.08 : 0
}
