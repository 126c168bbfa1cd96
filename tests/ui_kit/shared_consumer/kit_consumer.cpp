// A shared library that uses the kit as the application module does: it links the static plugin
// and imports it; the process that loads it has never seen the kit.
#include <QtQml/qqmlextensionplugin.h>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "components/toast.h"
#include "theme/theme.h"

Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

namespace {
QByteArray lastError;
}

// Builds a kit card and reads the theme through QML and C++; returns nullptr when all of it
// worked, else what failed.
extern "C" Q_DECL_EXPORT const char* talvir_kit_consumer_probe(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(engine);
    component.setData(
        "import QtQuick\nimport TalvirUi\n"
        "TalvirCard { title: \"Exam server\"; property color primary: TalvirTheme.color.primary\n"
        "  TalvirAlert { tone: TalvirTone.Warning; message: \"Soon\" } }",
        QUrl(QStringLiteral("qrc:/consumer/Probe.qml")));
    std::unique_ptr<QObject> card(component.create());
    if (!card) {
        lastError = component.errorString().toUtf8();
        return lastError.constData();
    }
    if (card->property("primary").value<QColor>() != QColor(0x6D28D9))
        return "no theme in QML";
    if (talvir::ui::TalvirTheme::of(card.get()).color.primary != QColor(0x6D28D9)) {
        return "no theme in C++";
    }
    if (!QFile::exists(QStringLiteral(":/qt/qml/TalvirUi/fonts/Inter-Regular.otf"))) {
        return "the kit's fonts are not in the resources";
    }
    if (!QFile::exists(QStringLiteral(":/qt/qml/TalvirUi/TalvirToastHost.qml"))) {
        return "the kit's views are not in the resources";
    }
    return nullptr;
}
