// The floor of the start-up benchmark: what any panel of status cards must at least show, one
// rounded card with one line of text in a QML window of the panel's size, and nothing else. It
// tells how much of the panel's figures the goals' baseline leaves to the panel at all.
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
