import QtQuick
import TalvirUi
import Proctyl

// Start at boot: the switch only ever shows the status's value; turning it asks for the command
// and the switch follows when the refreshed status arrives.
TalvirListTile {
    id: row
    objectName: "autostart-row"

    property var status
    property bool busy: false
    signal control(string command)

    text: Texts.autostartTitle
    subtitle: Texts.autostartSubtitle
    enabled: !busy
    // The switch is the one keyboard stop and the one thing a screen reader names here.
    focusPolicy: Qt.NoFocus
    Accessible.ignored: true
    onClicked: autostart.clicked()

    trailing: TalvirSwitch {
        id: autostart
        objectName: "autostart-switch"
        checked: row.status.autostart
        enabled: !row.busy
        Accessible.name: Texts.autostartTitle
        onClicked: {
            // It shows the status's value only: a click asks for the command, and the switch
            // follows when the refreshed status arrives.
            checked = Qt.binding(() => row.status.autostart)
            row.control(row.status.autostart ? "disable" : "enable")
        }
    }
}
