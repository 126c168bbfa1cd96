// The kit's gallery in a window: every control and component in its states.
#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setTitle(QStringLiteral("Talvir UI kit"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    // An optional first argument sets the size, e.g. 1280x1600.
    const QStringList size = app.arguments().value(1).split(QLatin1Char('x'));
    view.resize(size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize(1280, 960));
    view.setSource(QUrl(QStringLiteral("qrc:/qt/qml/TalvirUi/KitGallery.qml")));
    if (view.status() != QQuickView::Ready)
        return 1;
    view.show();
    // Keyboard focus (and so the focus ring) needs an active window, also without a window
    // manager.
    view.requestActivate();
    return QGuiApplication::exec();
}
