import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// One address of the exam server: the text, selectable, and its copy button.
RowLayout {
    id: row
    objectName: "address-row"

    required property string address

    spacing: 8 * TalvirTheme.textScale

    AddressCopier {
        id: copier
    }

    TextEdit {
        objectName: "address-row-text"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        // Centred in whatever height the row gives it: a row first laid out at another width can
        // keep a taller text box than its one line needs.
        verticalAlignment: TextEdit.AlignVCenter
        text: AddressWrapping.breakable(row.address)
        // The address comes from the server: shown as the characters it is.
        textFormat: TextEdit.PlainText
        // Read out as the address itself, without the invisible places where it may wrap: text
        // on the page that can be selected.
        Accessible.role: Accessible.StaticText
        Accessible.name: row.address
        Accessible.selectableText: true
        readOnly: true
        selectByMouse: true
        font: TalvirTheme.type.titleMedium.font
        color: TalvirTheme.type.titleMedium.color
        selectionColor: TalvirTheme.alpha(TalvirTheme.color.primary, 0.24)
        selectedTextColor: color
        // A long address wraps rather than being cut off: at a "/" or before the port's ":",
        // within a name or a port only when that is not enough.
        wrapMode: TextEdit.Wrap
        // What is copied is the address itself, without the places where it may wrap.
        Keys.onPressed: (event) => {
            event.accepted = copier.copySelectionOnKey(event.key, event.modifiers, selectedText)
        }
    }

    TalvirIconButton {
        objectName: "address-row-copy"
        Layout.alignment: Qt.AlignVCenter
        iconName: "content_copy"
        text: Texts.copyAddress
        // Several rows have this button: the name says which address it copies.
        Accessible.name: Texts.copyAddressNamed.arg(row.address)
        onClicked: copier.copy(row.address)
    }
}
