import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The server's status in plain words, where the control panel will stand.
Rectangle {
    id: summary
    objectName: "host-status-summary"

    property var lines: []

    implicitHeight: column.implicitHeight + 32
    color: "#FFFFFF"
    radius: 12
    border.color: "#E2E8F0"

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4

        Repeater {
            model: summary.lines
            Label {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                text: modelData
                font.pixelSize: index === 0 ? 18 : 14
                font.weight: index === 0 ? Font.DemiBold : Font.Normal
                wrapMode: Text.Wrap
            }
        }
    }
}
