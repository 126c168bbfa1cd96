import QtQuick
import TalvirUi
import Proctyl

// The update section: the installed version, the free disk space, and below them the update's
// state — the installed notice, the running update, the check result, or the offered update.
Item {
    id: section
    objectName: "update-section"

    implicitWidth: 360
    implicitHeight: column.implicitHeight

    UpdateSectionState {
        id: model
        objectName: "update-section-state"
    }

    Column {
        id: column
        width: section.width

        TalvirText {
            objectName: "update-version"
            width: section.width
            text: model.versionLine
            textStyle: TalvirTheme.type.bodyMedium
            wrapMode: Text.Wrap
        }

        TalvirText {
            objectName: "host-disk-free"
            width: section.width
            visible: model.hasDiskLine
            text: model.diskText
            textStyle: TalvirTheme.type.bodyMedium
            color: model.diskColor
            Accessible.description: model.diskDescription
            wrapMode: Text.Wrap
        }

        Item {
            width: 1
            height: 4 * TalvirTheme.textScale
        }

        Column {
            objectName: "update-installed-block"
            visible: model.block === UpdateSectionState.Installed
            width: section.width
            spacing: 8 * TalvirTheme.textScale

            TalvirText {
                objectName: "update-installed"
                width: parent.width
                text: model.blockText
                textStyle: TalvirTheme.type.bodyMedium
                wrapMode: Text.Wrap
            }
            TalvirFilledButton {
                objectName: "update-reopen"
                text: Texts.reopenApp
                onClicked: model.reopenApp()
            }
        }

        Row {
            objectName: "update-progress-block"
            visible: model.block === UpdateSectionState.Updating
            spacing: 8 * TalvirTheme.textScale

            TalvirProgressIndicator {
                objectName: "update-progress-indicator"
                anchors.verticalCenter: parent.verticalCenter
                // Beside the text, as large as it.
                size: 18 * TalvirTheme.textScale
                strokeWidth: 2 * TalvirTheme.textScale
                running: parent.visible
                label: model.blockText
            }
            TalvirText {
                objectName: "update-progress"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, section.width - 26 * TalvirTheme.textScale)
                text: model.blockText
                textStyle: TalvirTheme.type.bodyMedium
                wrapMode: Text.Wrap
            }
        }

        Column {
            objectName: "update-check-block"
            visible: model.block === UpdateSectionState.CheckResult
            width: section.width

            TalvirText {
                objectName: "update-check-status"
                width: parent.width
                text: model.blockText
                textStyle: TalvirTheme.type.bodySmall
                wrapMode: Text.Wrap
            }
            TalvirTextButton {
                objectName: "update-check"
                iconName: "refresh"
                text: Texts.updateCheckButton
                enabled: !model.checking
                onClicked: model.checkAgain()
            }
        }

        Column {
            objectName: "update-available-block"
            visible: model.block === UpdateSectionState.Available
            width: section.width
            spacing: 8 * TalvirTheme.textScale

            TalvirText {
                objectName: "update-available"
                width: parent.width
                text: model.blockText
                textStyle: TalvirTheme.type.bodyMedium
                wrapMode: Text.Wrap
            }
            TalvirFilledButton {
                objectName: "update-start"
                iconName: "system_update_alt"
                text: Texts.updateButton
                enabled: !model.commandRunning
                onClicked: model.updateShown()
            }
        }
    }
}
