// The module's entry: what the engine runs when it starts the application module.
#include <QtQml/qqmlextensionplugin.h>
#include <QCoroSignal>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include "host_controller/host_status_controller.h"
#include "module_fonts.h"
#include "module_runtime.h"
#include "platform/frame_synchronized.h"
#include "platform/platform_holders.h"
#include "platform/text_scale.h"
#include "platform/window_control.h"
#include "proctyl/module.h"
#include "theme/theme.h"

// The maker's kit is linked in; its QML module registers from here.
Q_IMPORT_QML_PLUGIN(TalvirUiPlugin)

namespace proctyl {

namespace {

// The first frame's view, then the application that takes its place.
constexpr const char* kStartView = "qrc:/qt/qml/Proctyl/StartView.qml";
constexpr const char* kRootView = "qrc:/qt/qml/Proctyl/ProctylHostApp.qml";
// How long the application waits for the start view's frame before it is built all the same.
constexpr std::chrono::milliseconds kStartFrameWait{200};
// What the main page loads by file once the first status is read (HostPage.qml).
constexpr const char* kLaterViews[] = {"qrc:/qt/qml/Proctyl/Panel.qml",
                                       "qrc:/qt/qml/Proctyl/Failed.qml"};

// A view made from a component loaded on the loader thread, or why it could not be made.
struct Created {
    QQuickItem* item = nullptr;
    QString error;
};

Created create(QQmlComponent& component) {
    QObject* object = component.isReady() ? component.create() : nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        return {item, {}};
    delete object;
    return {nullptr, component.errorString().trimmed()};
}

QCoro::Task<Created> createWhenLoaded(QQmlComponent& component) {
    while (component.isLoading()) co_await qCoro(&component, &QQmlComponent::statusChanged);
    co_return create(component);
}

QCoro::Task<> runModule(ModuleHost* host) {
    // The toolkit binding: our kit restyles the Basic style and carries its own fonts. The style
    // is chosen before any view imports the controls.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlEngine& engine = host->qmlEngine();
    // The start view's few types, then the application's (the kit's modules, the compiled
    // views), load on the QML engine's loader thread while the steps below run on this one.
    QQmlComponent startView(&engine, QUrl(QLatin1String(kStartView)), QQmlComponent::Asynchronous);
    QQmlComponent application(&engine, QUrl(QLatin1String(kRootView)), QQmlComponent::Asynchronous);
    addKitFontsBeforeAnyText();

    // The host has already set size, title and position; only readiness is waited for.
    co_await ensureWindowControlReady(&host->channels());

    // The light theme, its text as large as the reader asked the system for.
    talvir::ui::TalvirTheme::install(
        engine, talvir::ui::TalvirTheme::light().withTextScale(systemTextScale()));
    auto* runtime = new ModuleRuntime(engine);
    runtime->container().notifier(platformChannelsProvider)->set(&host->channels());
    runtime->container().notifier(assetsFolderProvider)->set(host->assetsPath());
    // The first status is read from now on, not only once the main page exists.
    runtime->container().read(hostStatusProvider);

    const Created start = co_await createWhenLoaded(startView);
    if (start.item)
        host->setRootItem(start.item);
    // The views that follow the first status load on the loader thread after the application's,
    // so that showing the status only builds them.
    for (const char* view : kLaterViews)
        new QQmlComponent(&engine, QUrl(QLatin1String(view)), QQmlComponent::Asynchronous, runtime);
    // The application is built once the start view's frame is synchronised: built before, it
    // would hold that frame back.
    if (start.item)
        co_await frameSynchronized(start.item->window(), kStartFrameWait);
    const Created root = co_await createWhenLoaded(application);
    if (!root.item) {
        // Without its page the program would run on unseen, reading the status every 5 seconds,
        // once more for every start a person tries (a bundle whose qml folder is gone).
        host->fail(QStringLiteral("Failed to create the main page: ") + root.error);
        co_return;
    }
    host->setRootItem(root.item);
    if (!start.item)
        qWarning().noquote() << "The start view could not be created:" << start.error;
}

}  // namespace

}  // namespace proctyl

extern "C" Q_DECL_EXPORT void proctyl_module_main(proctyl::ModuleHost* host) {
    proctyl::runModule(host);
}
