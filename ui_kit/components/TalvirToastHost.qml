import QtQuick
import TalvirUi

// The application's message host: place it once over every page of the root, filling the
// window. showTalvirToast (C++) and TalvirToast.show (QML) show their toasts here.
TalvirToastHostBase {
    id: toastHost
    objectName: "talvir-toast-host"

    // The tooltip of the toast's close button.
    property string closeText: qsTr("Close")
    // The toast on screen, or null.
    property Item current: null
    readonly property real windowWidth: Window.window ? Window.window.width : width

    anchors.fill: parent
    z: 1000

    onToastShown: (message, tone) => {
        if (current) {
            // Replaced at once: no closing animation for the old toast.
            current.visible = false
            current.destroy()
        }
        current = toast.createObject(toastHost, { message: message, tone: tone })
        announce(current)
    }
    onToastClosed: {
        if (current) current.close()
    }

    // A toast that stays until it is closed closes on Escape too, wherever the focus is; a dialog
    // or menu open above the page takes its Escape first.
    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: toastHost.lasting && toastHost.current !== null
        onActivated: toastHost.dismiss()
    }

    Component {
        id: toast
        TalvirToastBar {
            host: toastHost
        }
    }
}
