import QtQuick
import QtQuick.Shapes

// The warning icon in the rounded style: a triangle outline with rounded corners and an
// exclamation mark, on the icon font's 24-unit grid.
Shape {
    id: glyph

    property real size: 24
    property color color: "black"
    readonly property real unit: size / 24

    implicitWidth: size
    implicitHeight: size
    // Curves need multisampling to be smooth on the hardware renderers.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4

    ShapePath {
        strokeColor: glyph.color
        strokeWidth: 2 * glyph.unit
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        capStyle: ShapePath.RoundCap
        scale: Qt.size(glyph.unit, glyph.unit)
        startX: 13.1; startY: 5.1
        PathLine { x: 20.5; y: 17.9 }
        PathQuad { controlX: 21.6; controlY: 19.8; x: 19.4; y: 19.8 }
        PathLine { x: 4.6; y: 19.8 }
        PathQuad { controlX: 2.4; controlY: 19.8; x: 3.5; y: 17.9 }
        PathLine { x: 10.9; y: 5.1 }
        PathQuad { controlX: 12; controlY: 3.2; x: 13.1; y: 5.1 }
    }
    ShapePath {
        strokeColor: glyph.color
        strokeWidth: 2 * glyph.unit
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        scale: Qt.size(glyph.unit, glyph.unit)
        startX: 12; startY: 9.8
        PathLine { x: 12; y: 13.4 }
    }
    ShapePath {
        strokeColor: "transparent"
        fillColor: glyph.color
        scale: Qt.size(glyph.unit, glyph.unit)
        startX: 13.15; startY: 16.6
        PathArc { x: 10.85; y: 16.6; radiusX: 1.15; radiusY: 1.15 }
        PathArc { x: 13.15; y: 16.6; radiusX: 1.15; radiusY: 1.15 }
    }
}
