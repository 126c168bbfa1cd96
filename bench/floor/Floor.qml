import QtQuick
import QtQuick.Controls

// One card of status, as the least a control panel shows: a title, a line of text, a button and
// a switch.
Rectangle {
    color: "#fbf8ff"

    Rectangle {
        x: 24
        y: 96
        width: parent.width - 48
        height: column.implicitHeight + 48
        radius: 16
        color: "white"
        border.color: "#e2e8f0"

        Column {
            id: column
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 12

            Text {
                text: "Exam server"
                font.family: "Inter"
                font.pixelSize: 18
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: "The exam server is running"
                font.family: "Inter"
                font.pixelSize: 14
                wrapMode: Text.Wrap
            }
            Row {
                spacing: 16
                Button {
                    text: "Restart"
                    font.family: "Inter"
                }
                Switch {
                    text: "Start with Windows"
                    font.family: "Inter"
                }
            }
        }
    }
}
