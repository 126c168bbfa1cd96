import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The update section where the control panel will place it: in a card on the main page of the
// root's navigator, shown while the status can be read and the server is installed, with a
// message host over every page. For tests and screenshots; not part of the program.
Item {
    id: root
    objectName: "update-demo"

    function openOtherPage() { navigator.push(otherPage) }
    function closeOtherPage() { navigator.pop() }
    function openStopDialog() { mainPage.stopDialog.open() }
    function closeStopDialog() { mainPage.stopDialog.close() }

    TalvirPageStack {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: Page {
            id: mainPage
            objectName: "demo-main-page"

            property alias stopDialog: stopDialog

            background: Rectangle {
                color: TalvirTheme.color.surfaceContainerLowest
            }

            HostPageModel {
                id: model
            }

            TalvirCard {
                objectName: "demo-card"
                x: 24
                y: 24
                width: Math.min(640, parent.width - 48)
                visible: sectionLoader.active
                padding: 16

                Loader {
                    id: sectionLoader
                    width: parent.width
                    active: model.content === HostPageModel.Panel && model.layout.mainCard
                    sourceComponent: UpdateSection {}
                }
            }

            // Stands for the panel's stop confirmation.
            TalvirDialog {
                id: stopDialog
                objectName: "demo-stop-dialog"
                title: "Stop the exam server?"
                text: "A modal dialog of the main page."
                standardButtons: Dialog.Cancel

                PageCover {
                    shown: stopDialog.visible
                }
            }
        }
    }

    Component {
        id: otherPage
        Page {
            objectName: "demo-other-page"
        }
    }

    TalvirToastHost {
        closeText: Texts.close
    }
}
