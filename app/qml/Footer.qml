import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The end of the panel: the branding's note and the links that lead out of the program; the
// links move below the note when the line is too narrow for both.
Item {
    id: footer
    objectName: "footer"

    // The links, and where a press on one of them goes.
    property FooterLinkList links
    signal follow(int row)

    readonly property bool wide: width >= note.implicitWidth + 16 * TalvirTheme.textScale
                                          + linkRow.implicitWidth

    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        width: parent.width
        columns: footer.wide ? 2 : 1
        columnSpacing: 16 * TalvirTheme.textScale
        rowSpacing: 4 * TalvirTheme.textScale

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
                model: footer.links
                TalvirTextButton {
                    required property int index
                    required property string key
                    required property string label
                    objectName: key
                    text: label
                    onClicked: footer.follow(index)
                }
            }
        }
    }
}
