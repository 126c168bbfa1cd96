import QtQuick
import QtQuick.Controls.Basic
import TalvirUi

// The circular progress indicator: a spinning arc while `value` is negative (unknown progress),
// otherwise an arc of value (0 to 1).
BusyIndicator {
    id: control

    property real value: -1
    property real size: 40
    property real strokeWidth: 4
    readonly property bool determinate: value >= 0
    readonly property color color: TalvirTheme.components.progressIndicator.color

    padding: 0
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.ProgressBar
    // What is in progress, in the program's words; the default is only a fallback.
    property string label: qsTr("Progress")
    Accessible.name: label

    contentItem: Item {
        implicitWidth: control.size
        implicitHeight: control.size
        visible: control.running || control.determinate

        // Painted once per sweep; it turns in steps of its own (see TalvirArc).
        TalvirArc {
            objectName: "talvir-progress-arc"
            anchors.fill: parent
            sweep: control.determinate ? 360 * Math.min(1, control.value) : 270
            color: control.color
            strokeWidth: control.strokeWidth
            turning: control.running && !control.determinate && control.visible
        }
    }
}
