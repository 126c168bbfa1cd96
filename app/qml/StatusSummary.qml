import QtQuick
import QtQuick.Layouts
import TalvirUi

// The server's status in plain words, where the control panel will stand.
TalvirCard {
    id: summary
    objectName: "host-status-summary"

    property var lines: []

    padding: 16

    ColumnLayout {
        spacing: 4

        Repeater {
            model: summary.lines
            TalvirText {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                text: modelData
                textStyle: index === 0 ? TalvirTheme.type.titleLarge : TalvirTheme.type.bodyMedium
                wrapMode: Text.Wrap
            }
        }
    }
}
