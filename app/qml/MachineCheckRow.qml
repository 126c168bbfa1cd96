import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// Whether this computer is fit to serve an exam room, summed up; a tap unfolds every check.
ColumnLayout {
    id: section
    objectName: "machine-checks"

    spacing: 0

    MachineCheckRowState {
        id: rowState
    }

    TalvirListTile {
        objectName: "machine-checks-row"
        Layout.fillWidth: true
        text: Texts.checksTitle
        subtitle: Texts.checksSubtitle
        focusPolicy: Qt.StrongFocus
        onClicked: rowState.toggle()
        Accessible.name: rowState.accessibleName
        // Told as unfolded or folded, not as checked.
        TalvirExpansion.expanded: rowState.expanded

        trailing: Row {
            spacing: 8 * TalvirTheme.textScale
            TalvirText {
                objectName: "machine-checks-summary"
                anchors.verticalCenter: parent.verticalCenter
                text: rowState.summary
                textStyle: TalvirTheme.type.bodyMedium.withWeight(600)
                color: rowState.summaryColor
            }
            // Runs the checks now, also after they could not be made; a press here does not fold
            // the row.
            TalvirTextButton {
                objectName: "machine-checks-again"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "refresh"
                text: Texts.checksAgain
                enabled: !rowState.checking
                onClicked: rowState.checkAgain()
            }
            TalvirIcon {
                objectName: "machine-checks-chevron"
                anchors.verticalCenter: parent.verticalCenter
                name: rowState.chevron
                size: 24
                color: TalvirTheme.color.onSurfaceVariant
            }
        }
    }

    ColumnLayout {
        objectName: "machine-checks-list"
        Layout.fillWidth: true
        Layout.leftMargin: 16 * TalvirTheme.textScale
        Layout.rightMargin: 16 * TalvirTheme.textScale
        Layout.bottomMargin: visible ? 12 * TalvirTheme.textScale : 0
        visible: rowState.expanded
        spacing: 12 * TalvirTheme.textScale

        Repeater {
            model: rowState.expanded ? rowState.checks : null
            // A row of the model: new results change its texts in place.
            CheckRow {
                required title
                required detail
                required hasDetail
                required fix
                required hasFix
                required icon
                required iconColor
                Layout.fillWidth: true
            }
        }
    }
}
