import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The text column of the projection page, centred vertically in its space and kept to the left:
// the instruction, the large address, the note, and the selector when there is one.
Item {
    id: column
    objectName: "projection-text-column"

    // host ":" port of the shown address.
    property string address
    // The address selector, or null.
    property Component selector: null

    ColumnLayout {
        width: column.width
        anchors.verticalCenter: column.verticalCenter
        spacing: 0

        TalvirText {
            objectName: "projection-instruction"
            Layout.fillWidth: true
            text: Texts.projectionInstruction
            textStyle: TalvirTheme.type.headlineSmall
            wrapMode: Text.Wrap
        }

        // The large address keeps one line: it is scaled down as a whole when the column is
        // narrower than it, never up.
        Item {
            objectName: "projection-address-box"
            Layout.fillWidth: true
            Layout.topMargin: 16
            implicitHeight: large.implicitHeight * large.scale

            Text {
                id: large
                objectName: "projection-address"
                text: column.address
                // The address comes from the server: shown as the characters it is.
                textFormat: Text.PlainText
                color: ProjectionGeometry.ink
                font.family: TalvirTheme.fontFamily
                font.pixelSize: 96
                font.weight: 700
                transformOrigin: Item.TopLeft
                scale: ProjectionGeometry.shrinkToFit(implicitWidth, parent.width)
            }
        }

        TalvirText {
            objectName: "projection-note"
            Layout.fillWidth: true
            Layout.topMargin: 16
            text: Texts.projectionNote
            textStyle: TalvirTheme.type.titleLarge
            wrapMode: Text.Wrap
        }

        Loader {
            objectName: "projection-selector"
            Layout.fillWidth: true
            Layout.topMargin: 24
            active: column.selector !== null
            visible: active
            sourceComponent: column.selector
        }
    }
}
