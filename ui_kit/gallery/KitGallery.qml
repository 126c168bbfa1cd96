import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TalvirUi

// Every control and component of the kit in its states, on one page.
Item {
    id: gallery
    objectName: "kit-gallery"

    implicitWidth: 1280
    implicitHeight: 960

    Rectangle {
        anchors.fill: parent
        color: TalvirTheme.pageBackground
    }

    component Section: ColumnLayout {
        property alias title: heading.text
        default property alias items: flow.data
        Layout.fillWidth: true
        spacing: 8
        TalvirText {
            id: heading
            textStyle: TalvirTheme.type.titleSmall.withColor(TalvirTheme.palette.muted)
        }
        Flow {
            id: flow
            Layout.fillWidth: true
            spacing: 12
        }
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth

        GridLayout {
            width: scroller.availableWidth - 48
            x: 24
            y: 24
            columns: 2
            columnSpacing: 24
            rowSpacing: 24

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                spacing: 20

                Section {
                    title: "Buttons"
                    TalvirFilledButton { objectName: "gallery-filled-button"; text: "Start server" }
                    TalvirFilledButton { text: "With icon"; iconName: "play_arrow" }
                    TalvirFilledButton { text: "Disabled"; enabled: false }
                    TalvirOutlinedButton { objectName: "gallery-outlined-button"; text: "Open log" }
                    TalvirOutlinedButton { text: "Disabled"; enabled: false }
                    TalvirTextButton { objectName: "gallery-text-button"; text: "Cancel" }
                    TalvirTextButton { text: "Disabled"; enabled: false }
                    TalvirFilledButton { id: focused; objectName: "gallery-focused-button"; text: "Keyboard focus" }
                    TalvirIconButton { iconName: "refresh"; text: "Refresh" }
                    TalvirIconButton { iconName: "delete"; text: "Delete"; enabled: false }
                    TalvirIconButton { id: tooltipOwner; objectName: "gallery-tooltip-owner"; showToolTip: false; iconName: "help_outline"; text: "A tooltip" }
                }
                Section {
                    title: "Switch, chips, progress"
                    TalvirSwitch { objectName: "gallery-switch"; text: "Start with Windows"; checked: true }
                    TalvirSwitch { text: "Off" }
                    TalvirSwitch { text: "Disabled"; enabled: false }
                    ButtonGroup { id: chips }
                    TalvirChoiceChip { objectName: "gallery-choice-chip"; text: "English"; checked: true; ButtonGroup.group: chips }
                    TalvirChoiceChip { text: "Tiếng Việt"; ButtonGroup.group: chips }
                    TalvirChoiceChip { text: "Disabled"; enabled: false }
                    TalvirProgressIndicator { objectName: "gallery-progress"; running: true }
                    TalvirProgressIndicator { value: 0.6; running: false }
                }
                Section {
                    title: "List tiles and divider"
                    ColumnLayout {
                        width: parent.width
                        spacing: 0
                        TalvirListTile { objectName: "gallery-list-tile"; Layout.fillWidth: true; iconName: "lan"; text: "Server address"; subtitle: "192.0.2.10:8080" }
                        TalvirDivider { objectName: "gallery-divider"; Layout.fillWidth: true }
                        TalvirListTile {
                            Layout.fillWidth: true
                            iconName: "power_settings_new"
                            text: "Start automatically"
                            trailing: TalvirSwitch { checked: true }
                        }
                        TalvirDivider { Layout.fillWidth: true }
                        TalvirListTile { Layout.fillWidth: true; iconName: "block"; text: "Disabled row"; enabled: false }
                    }
                }
                Section {
                    title: "Popups"
                    TalvirOutlinedButton { objectName: "gallery-open-dialog"; text: "Dialog"; onClicked: dialog.open() }
                    TalvirOutlinedButton { objectName: "gallery-open-menu"; text: "Menu"; onClicked: menu.open() }
                    TalvirIconButton {
                        objectName: "gallery-icon-button"
                        iconName: "more_vert"
                        text: "More"
                        onClicked: menu.open()
                        TalvirMenu {
                            id: menu
                            objectName: "gallery-menu"
                            y: parent.height
                            TalvirMenuItem { objectName: "gallery-menu-item"; text: "Copy address"; iconName: "content_copy" }
                            TalvirMenuItem { text: "Restart server"; iconName: "restart_alt" }
                            TalvirMenuItem { text: "Unavailable"; enabled: false }
                        }
                    }
                }
                Section {
                    title: "Toasts"
                    TalvirFilledButton { objectName: "gallery-toast-success"; text: "Copied"; onClicked: TalvirToast.show(this, "The address was copied.") }
                    TalvirOutlinedButton { text: "Neutral"; onClicked: TalvirToast.show(this, "The server is starting.", TalvirTone.Neutral) }
                    TalvirOutlinedButton { text: "Danger"; onClicked: TalvirToast.show(this, "Chưa đọc được trạng thái máy chủ", TalvirTone.Danger) }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                spacing: 20

                TalvirCard {
                    objectName: "gallery-card"
                    Layout.fillWidth: true
                    title: "Exam server"
                    subtitle: "Installed and running"
                    trailing: TalvirIconButton { iconName: "more_vert"; text: "More" }
                    ColumnLayout {
                        spacing: 4
                        TalvirText { text: "Displays and headlines"; textStyle: TalvirTheme.type.labelSmall.withColor(TalvirTheme.palette.muted) }
                        TalvirText { text: "Display 30"; textStyle: TalvirTheme.type.displaySmall }
                        TalvirText { text: "Headline 24"; textStyle: TalvirTheme.type.headlineMedium }
                        TalvirText { text: "Title large 18"; textStyle: TalvirTheme.type.titleLarge }
                        TalvirText { text: "Body medium: Chưa đọc được trạng thái máy chủ"; textStyle: TalvirTheme.type.bodyMedium }
                        TalvirText { text: "Body small, secondary text"; textStyle: TalvirTheme.type.bodySmall }
                        TalvirText { text: "Label medium"; textStyle: TalvirTheme.type.labelMedium }
                    }
                }
                TalvirCard {
                    objectName: "gallery-card-plain"
                    Layout.fillWidth: true
                    leftPadding: 0
                    rightPadding: 0
                    topPadding: 4
                    bottomPadding: 4
                    TalvirListTile { iconName: "info_outline"; text: "A card without title"; subtitle: "No heading and no line" }
                }
                Repeater {
                    model: [
                        { tone: TalvirTone.Neutral, text: "Neutral: the server has not been checked yet." },
                        { tone: TalvirTone.Primary, text: "Primary: a new version is ready." },
                        { tone: TalvirTone.Success, text: "Success: the server is running." },
                        { tone: TalvirTone.Warning, text: "Warning: the exam starts in five minutes." },
                        { tone: TalvirTone.Danger, text: "Danger: the server could not be started." },
                        { tone: TalvirTone.Info, text: "Info: students connect to the address below." }
                    ]
                    TalvirAlert {
                        required property var modelData
                        required property int index
                        objectName: "gallery-alert-" + index
                        Layout.fillWidth: true
                        tone: modelData.tone
                        message: modelData.text
                    }
                }
            }
        }
    }

    TalvirDialog {
        id: dialog
        objectName: "gallery-dialog"
        title: "Stop the exam server?"
        text: "Students who are writing lose their connection until it starts again."
        standardButtons: Dialog.Cancel | Dialog.Ok
    }

    TalvirToolTip {
        objectName: "gallery-tooltip"
        parent: tooltipOwner
        x: parent.width + 8
        y: (parent.height - height) / 2
        text: "A tooltip"
        visible: true
        delay: 0
    }

    TalvirToastHost {
        id: toasts
    }

    // The focus ring shows on keyboard focus, once the window is active.
    Timer {
        interval: 100
        repeat: true
        running: !focused.activeFocus
        onTriggered: focused.forceActiveFocus(Qt.TabFocusReason)
    }

    Component.onCompleted: TalvirToast.show(gallery, "The address was copied.")
}
