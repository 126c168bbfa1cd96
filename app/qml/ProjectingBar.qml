import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// At the foot of the main page while a display of its own shows the projection: where it is, and
// the way to stop it, whatever the panel shows above (also when the address card is not there).
Rectangle {
    id: bar
    objectName: "projecting-bar"

    property ProjectionControl projection

    visible: projection.projecting
    implicitHeight: row.implicitHeight + 16
    color: TalvirTheme.color.surfaceContainer

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 16

        TalvirIcon {
            name: "qr_code"
            size: 24
            color: TalvirTheme.color.onSurfaceVariant
        }
        TalvirText {
            objectName: "projecting-text"
            Layout.fillWidth: true
            text: bar.projection.projectingText
            wrapMode: Text.Wrap
        }
        TalvirOutlinedButton {
            objectName: "projection-stop"
            text: Texts.stopProjecting
            onClicked: bar.projection.stop()
        }
    }
}
