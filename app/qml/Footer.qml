import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The end of the panel: the branding's note and the links that lead out of the program; the
// links move below the note when the line is too narrow for both.
Item {
    id: footer
    objectName: "footer"

    property var status

    readonly property bool wide: width >= note.implicitWidth + 16 + linkRow.implicitWidth

    implicitHeight: grid.implicitHeight

    FooterLinkList {
        id: links
        status: footer.status
        language: Language.code
    }

    GridLayout {
        id: grid
        width: parent.width
        columns: footer.wide ? 2 : 1
        columnSpacing: 16
        rowSpacing: 4

        TalvirText {
            id: note
            objectName: "footer-note"
            Layout.fillWidth: !footer.wide
            Layout.alignment: Qt.AlignVCenter
            text: Branding.beta.note
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: footer.wide ? Text.NoWrap : Text.Wrap
        }

        Flow {
            id: linkRow
            objectName: "footer-links"
            Layout.alignment: footer.wide ? (Qt.AlignRight | Qt.AlignVCenter) : Qt.AlignLeft
            Layout.fillWidth: !footer.wide
            spacing: 0

            Repeater {
                model: links
                TalvirTextButton {
                    required property string key
                    required property string label
                    required property url address
                    required property string switchTo
                    objectName: key
                    text: label
                    onClicked: switchTo !== "" ? Language.set(switchTo) : Links.open(footer, address)
                }
            }
        }
    }
}
