import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The address card where the control panel will place it: on the main page of the root's
// navigator, under the root's message host, bound to the page's model.
Item {
    id: demo
    objectName: "address-demo"

    TalvirPageStack {
        objectName: "navigator"
        anchors.fill: parent

        initialItem: Page {
            objectName: "demo-main-page"

            background: Rectangle {
                color: TalvirTheme.color.surfaceContainerLowest
            }
            header: BrandBar {}
            footer: ProjectingBar {
                projection: model.projection
            }

            HostPageModel {
                id: model
                projection.window: demo.Window.window
            }

            AddressCard {
                x: (parent.width - width) / 2
                y: 24
                width: Math.min(640, parent.width - 48)
                page: model
            }
        }
    }

    TalvirToastHost {
        closeText: Texts.close
    }
}
