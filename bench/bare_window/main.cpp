// The baseline of the start-up benchmark: the least a Qt Quick program can show, a window of the
// panel's size and title filled with a colour, drawn by the same scene graph as the panel.
#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setTitle(QStringLiteral("Bare Qt Quick window"));
    window.setColor(QColor(0xfb, 0xf8, 0xff));
    window.resize(760, 820);
    window.show();
    return QGuiApplication::exec();
}
