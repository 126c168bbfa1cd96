import QtQuick
import TalvirUi

// An icon of the kit's icon font by its name ("info_outline"); warning_amber is drawn in the
// rounded style, which the font lacks. `outlined` takes the outlined style, which holds only the
// icons the kit names in TALVIR_OUTLINED_ICONS (ui_kit/CMakeLists.txt).
Item {
    id: icon

    property string name
    // At the usual text size: drawn as much larger as the text is (TalvirTheme.textScale).
    property real size: 24
    readonly property real drawnSize: size * TalvirTheme.textScale
    property color color: TalvirTheme.color.onSurface
    property bool outlined: false
    readonly property bool drawn: name === "warning_amber"

    implicitWidth: drawnSize
    implicitHeight: drawnSize
    Accessible.ignored: true

    Text {
        id: glyph
        objectName: "talvir-icon-glyph"
        anchors.centerIn: parent
        visible: !icon.drawn
        text: icon.drawn ? "" : icon.name
        textFormat: Text.PlainText
        font.family: icon.outlined ? TalvirTheme.outlinedIconFamily : TalvirTheme.iconFamily
        font.pixelSize: icon.drawnSize
        color: icon.color
    }

    Loader {
        anchors.fill: parent
        active: icon.drawn
        sourceComponent: TalvirWarningAmberGlyph {
            size: icon.drawnSize
            color: icon.color
        }
    }
}
