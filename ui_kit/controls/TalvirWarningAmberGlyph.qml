import QtQuick

// The warning icon in the rounded style: a triangle outline with rounded corners and an
// exclamation mark, on the icon font's 24-unit grid. Painted with QPainter's anti-aliasing, so
// its curves are smooth without a multisampled layer.
Canvas {
    id: glyph

    property real size: 24
    property color color: "black"
    readonly property real unit: size / 24

    implicitWidth: size
    implicitHeight: size

    onColorChanged: requestPaint()
    onUnitChanged: requestPaint()
    onPaint: {
        const context = getContext("2d")
        context.reset()
        context.scale(unit, unit)
        context.strokeStyle = color
        context.fillStyle = color
        context.lineWidth = 2
        context.lineJoin = "round"
        context.lineCap = "round"

        context.beginPath()
        context.moveTo(13.1, 5.1)
        context.lineTo(20.5, 17.9)
        context.quadraticCurveTo(21.6, 19.8, 19.4, 19.8)
        context.lineTo(4.6, 19.8)
        context.quadraticCurveTo(2.4, 19.8, 3.5, 17.9)
        context.lineTo(10.9, 5.1)
        context.quadraticCurveTo(12, 3.2, 13.1, 5.1)
        context.stroke()

        context.beginPath()
        context.moveTo(12, 9.8)
        context.lineTo(12, 13.4)
        context.stroke()

        context.beginPath()
        context.arc(12, 16.6, 1.15, 0, 2 * Math.PI, false)
        context.fill()
    }
}
