import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// The main page: the brand bar, and below it a progress indicator until the first status is read,
// the error card when it cannot be read, otherwise the server's status.
Page {
    id: page
    objectName: "host-page"
    title: Texts.brandName

    HostPageModel {
        id: model
    }

    background: Rectangle {
        color: TalvirTheme.color.surfaceContainerLowest
    }

    header: BrandBar {}

    TalvirProgressIndicator {
        objectName: "host-loading"
        label: Texts.loadingStatus
        anchors.centerIn: parent
        visible: model.content === HostPageModel.Loading
    }

    ScrollView {
        id: scroller
        objectName: "host-scroll"
        anchors.fill: parent
        contentWidth: availableWidth
        visible: model.content !== HostPageModel.Loading

        Item {
            width: scroller.availableWidth
            implicitHeight: content.implicitHeight + 48

            Loader {
                id: content
                objectName: "host-content"
                x: (parent.width - width) / 2
                y: 24
                width: Math.min(640, parent.width - 48)
                sourceComponent: model.content === HostPageModel.Failed ? failedCard
                               : model.content === HostPageModel.Panel ? panel : null
            }
        }
    }

    Component {
        id: failedCard
        Failed {
            description: model.errorDescription
            onTryAgain: model.tryAgain()
        }
    }

    Component {
        id: panel
        Panel {
            status: model.status
        }
    }
}
