import QtQuick

// The layer effect that clips an item to its rounded shape (layer.effect of a card or a toast).
// The software renderer has no shader effects: there the item keeps a rectangular clip.
ShaderEffect {
    property real radius: 0
    readonly property size boxSize: Qt.size(width, height)

    fragmentShader: "qrc:/qt/qml/TalvirUi/shaders/rounded_clip.frag.qsb"
}
