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

        // Painted with QPainter's anti-aliasing once per sweep, and turned as a whole on the
        // render thread: no multisampled layer to build and no path to rebuild every frame,
        // which on a software rasteriser cost the first frame most of its time.
        Canvas {
            id: arc
            objectName: "talvir-progress-arc"
            anchors.fill: parent
            readonly property real sweep: control.determinate ? 360 * Math.min(1, control.value) : 270
            readonly property color strokeColor: control.color
            readonly property real strokeWidth: control.strokeWidth

            onSweepChanged: requestPaint()
            onStrokeColorChanged: requestPaint()
            onStrokeWidthChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                const context = getContext("2d")
                context.reset()
                if (sweep <= 0)
                    return
                const radius = (Math.min(width, height) - strokeWidth) / 2
                const start = -Math.PI / 2
                context.lineWidth = strokeWidth
                context.lineCap = "round"
                context.strokeStyle = strokeColor
                context.beginPath()
                context.arc(width / 2, height / 2, radius, start, start + sweep * Math.PI / 180, false)
                context.stroke()
            }

            RotationAnimator on rotation {
                running: control.running && !control.determinate && control.visible
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                // A known value starts at the top again.
                onStopped: arc.rotation = 0
            }
        }
    }
}
