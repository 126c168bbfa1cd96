import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// What the page shows when the status cannot be read: the error card, and below it the footer,
// so the log folder, the support address and the language stay at hand.
ColumnLayout {
    id: failed
    objectName: "host-failed-content"

    // The main page's model: the error's texts, and the footer's links.
    property HostPageModel page

    spacing: 16

    TalvirCard {
        id: card
        objectName: "host-failed"
        Layout.fillWidth: true
        padding: 16

        Announcement {
            objectName: "failed-announcement"
            channel: "server-status"
            text: failed.page.errorAnnouncement
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            Accessible.ignored: text === ""
        }

        ColumnLayout {
            spacing: 0

            TalvirText {
                objectName: "host-failed-title"
                Layout.fillWidth: true
                text: Texts.failedTitle
                textStyle: TalvirTheme.type.titleLarge
                wrapMode: Text.Wrap
            }
            TalvirText {
                objectName: "host-failed-description"
                Layout.fillWidth: true
                Layout.topMargin: 8 * TalvirTheme.textScale
                text: failed.page.errorDescription
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.topMargin: 16 * TalvirTheme.textScale
                spacing: 12

                TalvirFilledButton {
                    objectName: "host-try-again"
                    text: Texts.tryAgain
                    // Pressed, it reads at once; while that read runs, it says so.
                    enabled: !failed.page.errorReading
                    onClicked: failed.page.tryAgain()
                }
                TalvirProgressIndicator {
                    objectName: "host-failed-reading"
                    visible: failed.page.errorReading
                    running: visible
                    size: 18 * TalvirTheme.textScale
                    strokeWidth: 2 * TalvirTheme.textScale
                    label: Texts.loadingStatus
                }
                TalvirText {
                    objectName: "host-failed-reading-text"
                    Layout.fillWidth: true
                    visible: failed.page.errorReading
                    text: Texts.loadingStatus
                    textStyle: TalvirTheme.type.bodyMedium
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Footer {
        Layout.fillWidth: true
        links: failed.page.footerLinks
        onFollow: row => failed.page.followFooterLink(row)
    }
}
