// The floor of the start-up benchmark: what any Qt Quick control panel must at least pay for. A
// window of the panel's size with one card holding a title and a line of text in the kit's font,
// a Button and a Switch of Qt Quick Controls (the Basic style, as the panel), on Qt's default
// renderer. Inter comes from the program's resources and is added to the application's fonts from
// the resource's bytes, without a copy, before the page is created, as the panel's kit does; the
// page is a QML module compiled ahead of time, as the panel's views are.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QResource>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    for (const char* file :
         {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf"}) {
        // The resource's bytes as they are, as the kit adds its fonts: by file name Qt would copy
        // each file onto the heap, once to add it and again for every face it opens.
        const QString path = QStringLiteral(":/fonts/") + QLatin1String(file);
        const QResource resource(path);
        QByteArray bytes;
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
            bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                            resource.size());
        } else if (QFile stored(path); stored.open(QIODevice::ReadOnly)) {
            bytes = stored.readAll();
        }
        if (bytes.isEmpty() || QFontDatabase::addApplicationFontFromData(bytes) < 0)
            qWarning() << "floor: cannot add the font" << file;
    }
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQuickWindow window;
    window.setTitle(QStringLiteral("Floor Qt Quick window"));
    window.setColor(QColor(0xfb, 0xf8, 0xff));
    window.resize(760, 820);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/BenchFloor/Floor.qml")));
    auto* root = qobject_cast<QQuickItem*>(component.create());
    if (root == nullptr) {
        qWarning() << component.errors();
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    window.show();
    return QGuiApplication::exec();
}
