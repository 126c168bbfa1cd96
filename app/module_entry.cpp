// The module's entry: what the engine runs when it starts the application module.
#include <QtQml/qqmlextensionplugin.h>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include "module_runtime.h"
#include "platform/platform_holders.h"
#include "platform/text_scale.h"
#include "platform/window_control.h"
#include "proctyl/module.h"
#include "theme/fonts.h"
#include "theme/theme.h"

// The maker's kit is linked in; its QML module registers from here.
Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

namespace proctyl {

namespace {

QCoro::Task<> runModule(ModuleHost* host) {
    // The toolkit binding: our kit restyles the Basic style and carries its own fonts.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    talvir::ui::registerTalvirFonts();

    // The host has already set size, title and position; only readiness is waited for.
    co_await ensureWindowControlReady(&host->channels());

    QQmlEngine& engine = host->qmlEngine();
    // The light theme, its text as large as the reader asked the system for.
    talvir::ui::TalvirTheme::install(
        engine, talvir::ui::TalvirTheme::light().withTextScale(systemTextScale()));
    auto* runtime = new ModuleRuntime(engine);
    runtime->container().notifier(platformChannelsProvider)->set(&host->channels());
    runtime->container().notifier(assetsFolderProvider)->set(host->assetsPath());
    QQmlComponent component(&engine,
                            QUrl(QStringLiteral("qrc:/qt/qml/Proctyl/ProctylHostApp.qml")));
    QObject* root = component.create();
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        qWarning().noquote() << "The main page could not be created:" << component.errorString();
        delete root;
        co_return;
    }
    host->setRootItem(item);
}

}  // namespace

}  // namespace proctyl

extern "C" Q_DECL_EXPORT void proctyl_module_main(proctyl::ModuleHost* host) {
    proctyl::runModule(host);
}
