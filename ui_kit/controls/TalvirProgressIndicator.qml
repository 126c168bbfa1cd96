import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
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

        Shape {
            id: arc
            anchors.fill: parent
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
            layer.samples: 4

            ShapePath {
                strokeColor: control.color
                strokeWidth: control.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: arc.width / 2
                    centerY: arc.height / 2
                    radiusX: (arc.width - control.strokeWidth) / 2
                    radiusY: (arc.height - control.strokeWidth) / 2
                    startAngle: -90 + arc.spin
                    sweepAngle: control.determinate ? 360 * Math.min(1, control.value) : 270
                }
            }

            // The arc turns by its start angle, not by rotating the item, so the multisampled
            // layer stays smooth.
            property real spin
            NumberAnimation on spin {
                running: control.running && !control.determinate && control.visible
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
            }
        }
    }
}
