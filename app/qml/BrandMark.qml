import QtQuick
import QtQuick.Layouts
import TalvirUi
import Proctyl

// The product's logo, name and tagline, in a row only as wide as it needs. Without a branding the
// fixed branding of the current language is shown.
RowLayout {
    id: mark

    property var branding: null
    property real size: 40
    property bool showTagline: true
    // The widest the mark may get; the texts wrap beside the logo to stay within it.
    property real availableWidth: Infinity
    readonly property var shown: branding ? branding : Branding.beta

    spacing: 8

    RoundedImage {
        objectName: "brand-logo"
        Layout.preferredWidth: mark.size
        Layout.preferredHeight: mark.size
        Layout.alignment: Qt.AlignVCenter
        radius: 0.22 * mark.size
        source: Branding.assetUrl(mark.shown.logoAsset)
        Accessible.role: Accessible.Graphic
        Accessible.name: Texts.logoLabel.arg(mark.shown.name)
    }

    ColumnLayout {
        Layout.alignment: Qt.AlignVCenter
        Layout.maximumWidth: Math.max(0, mark.availableWidth - mark.size - mark.spacing)
        spacing: 0

        TalvirText {
            objectName: "brand-name"
            Layout.fillWidth: true
            text: mark.shown.name
            textStyle: TalvirTheme.type.titleMedium.withWeight(700)
            wrapMode: Text.Wrap
        }
        TalvirText {
            objectName: "brand-tagline"
            Layout.fillWidth: true
            visible: mark.showTagline
            text: mark.shown.tagline
            textStyle: TalvirTheme.type.bodySmall
            wrapMode: Text.Wrap
        }
    }
}
