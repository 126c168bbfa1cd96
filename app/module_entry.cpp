// The module's entry: what the engine runs when it starts the application module.
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include "module_runtime.h"
#include "theme/fonts.h"
#include "platform/assets.h"
#include "platform/text_scale.h"
#include "theme/theme.h"
#include "platform/method_calls.h"
#include "platform/window_control.h"
#include "proctyl/module.h"

// The maker's kit is linked in; its QML module registers from here.
Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

namespace proctyl {

namespace {

QCoro::Task<> runModule(ModuleHost* host) {
    // The URL opener's Windows side is registered by the Windows build before this point; on
    // other platforms its plugin is registered by the host, so there is nothing to do here.

    // The toolkit binding: our kit restyles the Basic style and carries its own fonts.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    talvir::ui::registerTalvirFonts();
    setPlatformChannels(&host->channels());
    setAssetsFolder(host->assetsPath());

    // The host has already set size, title and position; only readiness is waited for.
    co_await ensureWindowControlReady();

    QQmlEngine& engine = host->qmlEngine();
    // The light theme, its text as large as the reader asked the system for.
    talvir::ui::TalvirTheme::install(engine, talvir::ui::TalvirTheme::light().withTextScale(systemTextScale()));
    auto* runtime = new ModuleRuntime(engine);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Proctyl/ProctylHostApp.qml")));
    QObject* root = component.create();
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        qWarning().noquote() << "The main page could not be created:" << component.errorString();
        delete root;
        co_return;
    }
    Q_UNUSED(runtime);
    host->setRootItem(item);
}

}  // namespace

}  // namespace proctyl

extern "C" Q_DECL_EXPORT void proctyl_module_main(proctyl::ModuleHost* host) {
    proctyl::runModule(host);
}
