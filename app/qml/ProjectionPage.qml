import QtQuick
import QtQuick.Controls
import TalvirUi
import Proctyl

// What the room's projector shows: on plain white, one address of the exam server in very large
// type beside its QR code, and a selector when there are several. Escape or the close button
// takes it away.
Rectangle {
    id: page
    objectName: "projection-page"

    // The addresses when the page was opened; the page does not follow later statuses.
    property var urls: []
    // While the server does not answer, the banner stands above the address and the code, which
    // move down by its height.
    readonly property real bannerSpace: banner.visible ? banner.height + 16 : 0
    readonly property var layout: ProjectionGeometry.layout(width, height - bannerSpace)

    color: ProjectionGeometry.paper
    focus: true

    Keys.onPressed: (event) => { event.accepted = pageState.handleKey(event.key, event.modifiers) }
    // Escape works without a click first.
    Component.onCompleted: forceActiveFocus()
    StackView.onActivated: forceActiveFocus()

    ProjectionPageState {
        id: pageState
        urls: page.urls
    }

    BrandMark {
        objectName: "projection-brand"
        x: 24
        y: 16
        size: 32
        showTagline: false
    }

    TalvirIconButton {
        objectName: "projection-close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 8
        anchors.rightMargin: 8
        iconName: "close"
        iconSize: 32
        text: Texts.close
        onClicked: pageState.close()
    }

    ServerDownBanner {
        id: banner
        x: 32
        y: 64
        width: page.width - 64
        textStyle: TalvirTheme.type.titleLarge
        iconSize: 28
    }

    AddressText {
        x: page.layout.textColumn.x
        y: page.layout.textColumn.y + page.bannerSpace
        width: page.layout.textColumn.width
        height: page.layout.textColumn.height
        address: pageState.largeText
        selector: pageState.hasSelector ? selectorComponent : null
    }

    Item {
        objectName: "projection-qr"
        x: page.layout.qrSquare.x
        y: page.layout.qrSquare.y + page.bannerSpace
        width: page.layout.qrSquare.width
        height: page.layout.qrSquare.height

        // On whole device pixels inside the square (whose place may fall between them), each
        // module as many whole pixels of the display it is on, so that the code's picture lands
        // pixel for pixel.
        QrCodeView {
            id: code
            readonly property rect pixels: ProjectionGeometry.wholeModuleSquare(
                Qt.rect(parent.x, parent.y, parent.width, parent.height), Screen.devicePixelRatio,
                code.modulesAcross)
            x: pixels.x - parent.x
            y: pixels.y - parent.y
            width: pixels.width
            height: pixels.height
            data: pageState.shownUrl
        }
    }

    Component {
        id: selectorComponent

        Flow {
            spacing: 8

            Repeater {
                model: pageState.hosts

                TalvirChoiceChip {
                    required property string modelData
                    required property int index
                    objectName: "projection-chip"
                    text: modelData
                    // The state decides which chip is chosen; a click does not toggle it.
                    checkable: false
                    checked: index === pageState.selectedIndex
                    onClicked: pageState.select(index)
                }
            }
        }
    }
}
