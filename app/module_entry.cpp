// The module's entry: what the engine runs when it starts the application module.
#include <QtQml/qqmlextensionplugin.h>
#include <QCoroSignal>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include "module_fonts.h"
#include "module_runtime.h"
#include "platform/platform_holders.h"
#include "platform/text_scale.h"
#include "platform/window_control.h"
#include "proctyl/module.h"
#include "theme/theme.h"

// The maker's kit is linked in; its QML module registers from here.
Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

namespace proctyl {

namespace {

constexpr const char* kRootView = "qrc:/qt/qml/Proctyl/ProctylHostApp.qml";
// What the main page loads by file once the first status is read (HostPage.qml).
constexpr const char* kLaterViews[] = {"qrc:/qt/qml/Proctyl/Panel.qml",
                                       "qrc:/qt/qml/Proctyl/Failed.qml"};

QCoro::Task<> runModule(ModuleHost* host) {
    // The toolkit binding: our kit restyles the Basic style and carries its own fonts. The style
    // is chosen before any view imports the controls.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlEngine& engine = host->qmlEngine();
    // The main page's types (the controls' and the kit's modules, the compiled views) load on the
    // QML engine's loader thread while the steps below run on this one.
    QQmlComponent component(&engine, QUrl(QLatin1String(kRootView)), QQmlComponent::Asynchronous);
    addKitFontsBeforeAnyText();

    // The host has already set size, title and position; only readiness is waited for.
    co_await ensureWindowControlReady(&host->channels());

    // The light theme, its text as large as the reader asked the system for.
    talvir::ui::TalvirTheme::install(
        engine, talvir::ui::TalvirTheme::light().withTextScale(systemTextScale()));
    auto* runtime = new ModuleRuntime(engine);
    runtime->container().notifier(platformChannelsProvider)->set(&host->channels());
    runtime->container().notifier(assetsFolderProvider)->set(host->assetsPath());
    while (component.isLoading()) co_await qCoro(&component, &QQmlComponent::statusChanged);
    QObject* root = component.create();
    auto* item = qobject_cast<QQuickItem*>(root);
    if (!item) {
        qWarning().noquote() << "The main page could not be created:" << component.errorString();
        delete root;
        co_return;
    }
    // The views that follow the first status load on the loader thread while the first frame is
    // drawn, so that showing the status only builds them.
    for (const char* view : kLaterViews)
        new QQmlComponent(&engine, QUrl(QLatin1String(view)), QQmlComponent::Asynchronous, runtime);
    host->setRootItem(item);
}

}  // namespace

}  // namespace proctyl

extern "C" Q_DECL_EXPORT void proctyl_module_main(proctyl::ModuleHost* host) {
    proctyl::runModule(host);
}
