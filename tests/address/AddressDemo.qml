import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The address card where the control panel will place it: on the main page of the root's
// navigator, under the root's message host. `status` is set from C++.
Item {
    id: demo
    objectName: "address-demo"

    property hostStatus status

    TalvirPageStack {
        objectName: "navigator"
        anchors.fill: parent

        initialItem: Page {
            objectName: "demo-main-page"

            background: Rectangle {
                color: TalvirTheme.color.surfaceContainerLowest
            }
            header: BrandBar {}

            AddressCard {
                x: (parent.width - width) / 2
                y: 24
                width: Math.min(640, parent.width - 48)
                status: demo.status
            }
        }
    }

    TalvirToastHost {
        closeText: Texts.close
    }
}
