// For reading the start-up figures: one rounded card with one line of text in a QML window of the
// panel's size, and nothing else (no Controls, no fonts of its own). Between the bare window and
// the floor, it tells what a first line of text costs on its own.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setTitle(QStringLiteral("Text Qt Quick window"));
    window.setColor(QColor(0xfb, 0xf8, 0xff));
    window.resize(760, 820);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
Rectangle {
    anchors.fill: parent
    color: "#fbf8ff"
    Rectangle {
        x: 24; y: 96; width: parent.width - 48; height: 120
        radius: 16; color: "white"; border.color: "#e2e8f0"
        Text { anchors.centerIn: parent; text: "The exam server is running"; font.pixelSize: 20 }
    }
}
)",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root == nullptr) {
        qWarning() << component.errors();
        return 1;
    }
    root->setParentItem(window.contentItem());
    window.show();
    return QGuiApplication::exec();
}
