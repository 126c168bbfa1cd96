import QtQuick
import QtQuick.Layouts
import TalvirUi

// A notice in a box tinted in the colours of one tone, with the tone's icon. Items given to it
// (buttons that act on the notice) stand in a row at its end.
Rectangle {
    id: alert

    default property alias actions: actionRow.data

    property string message
    property int tone: TalvirTone.Neutral
    // The message's style (in the tone's colour) and the icon's size: larger on a projected page.
    property var textStyle: TalvirTheme.type.bodyMedium
    property real iconSize: 20
    readonly property var colors: TalvirTheme.palette.tone(tone)

    implicitWidth: 320
    implicitHeight: row.implicitHeight + 32 * TalvirTheme.textScale
    radius: 8
    color: colors.background
    border.width: 1
    border.color: colors.border
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message
    // An alert with nothing to say (one kept ready, hidden) is no alert to come across.
    Accessible.ignored: message === ""

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16 * TalvirTheme.textScale
        spacing: 12 * TalvirTheme.textScale

        TalvirIcon {
            objectName: "talvir-alert-icon"
            // Level with the buttons when there are any; at the top of a long notice otherwise.
            Layout.alignment: actionRow.visible ? Qt.AlignVCenter : Qt.AlignTop
            name: TalvirTheme.toneIcon(alert.tone)
            size: alert.iconSize
            color: alert.colors.foreground
        }
        TalvirText {
            objectName: "talvir-alert-message"
            Layout.fillWidth: true
            Layout.alignment: actionRow.visible ? Qt.AlignVCenter : Qt.AlignTop
            text: alert.message
            textStyle: alert.textStyle.withColor(alert.colors.foreground)
            wrapMode: Text.Wrap
        }
        RowLayout {
            id: actionRow
            objectName: "talvir-alert-actions"
            Layout.alignment: Qt.AlignVCenter
            visible: children.length > 0
            spacing: 8 * TalvirTheme.textScale
        }
    }
}
