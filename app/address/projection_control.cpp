/*
 * Backs the project button of the address card: it fills the menu of displays, starts a projection
 * on a display of its own or as a page over the panel, and reports how it goes. Until start() has
 * found a container, the menu is not filled and the projecting calls return without effect.
 * Requests for a display of its own go to the projector's notifier, and its state comes back
 * through projectorChanged(), the one place that sets projecting_. The page over the panel
 * bypasses that state, so projectOnPanel() emits closed() itself.
 */
#include "projection_control.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <exception>

#include "app/l10n/l10n_providers.h"
#include "app/platform/detached_task.h"
#include "app/platform/platform_holders.h"
#include "app/projection/display_choice.h"
#include "app/projection/display_screens.h"
#include "app/projection/projector.h"
#include "app/projection/show_projection.h"
#include "components/toast.h"

namespace proctyl {

namespace {

// The display the panel's window is on: where its middle is. Its screen as the toolkit keeps it
// need not follow a window that is a child of the host's own.
int panelDisplay(const QQuickWindow* window) {
    if (!window)
        return -1;
    // With displays 1920 wide side by side, a window 1000 wide at x = 1500 has its middle at 2000,
    // so it counts as on the second.
    const QPoint middle = window->mapToGlobal(QPoint(window->width() / 2, window->height() / 2));
    const QScreen* screen = QGuiApplication::screenAt(middle);
    // The middle can lie outside every screen, for instance when the window is dragged half off;
    // the window's own screen then decides.
    return displayIndexOf(screen ? screen : window->screen());
}

// The page over the panel; `control`, if still there, is told when it has closed.
QCoro::Task<> projectOnPanel(QPointer<ProjectionControl> control, MethodChannels* channels,
                             QQuickItem* context, QStringList urls) {
    // Held back so that closed() goes out after a failure too, and rethrown afterwards for the
    // caller.
    std::exception_ptr failure;
    try {
        co_await showProjection(channels, context, urls);
    } catch (...) {
        failure = std::current_exception();
    }
    // The control may have been destroyed while the page was open.
    if (control)
        emit control->closed();
    if (failure)
        std::rethrow_exception(failure);
}

}  // namespace

ProjectionControl::ProjectionControl(QObject* parent)
    : QObject(parent), displays_(this), choices_(this) {
    connect(&displays_, &DisplayWatch::changed, this, &ProjectionControl::refreshChoices);
}

void ProjectionControl::start(const QObject* viewObject) {
    holders_.start(
        viewObject,
        [this] {
            refreshChoices();
            projectorChanged();
        },
        hostL10nProvider, projectorProvider);
}

void ProjectionControl::setWindow(QQuickWindow* window) {
    if (window == window_)
        return;
    window_ = window;
    displays_.watchWindow(window);
    emit windowChanged();
}

void ProjectionControl::refreshChoices() {
    state::Container* container = holders_.container();
    if (!container)
        return;
    choices_.show(displayChoices(systemDisplays(), panelDisplay(window_),
                                 *container->read(hostL10nProvider)));
}

void ProjectionControl::projectorChanged() {
    state::Container& container = *holders_.container();
    const ProjectorActivity projector = container.read(projectorProvider);
    // Compared before projecting_ is overwritten: only a change from true to false is an end, so a
    // mere change of language does not emit closed().
    const bool ended = projecting_ && !projector.projecting;
    projecting_ = projector.projecting;
    projectingText_ =
        projector.projecting
            ? container.read(hostL10nProvider)->text("projectingOn").arg(projector.display)
            : QString();
    emit changed();
    if (!ended)
        return;
    if (projector.disconnected && window_)
        talvir::ui::showTalvirToast(window_,
                                    container.read(hostL10nProvider)->text("projectorDisconnected"),
                                    talvir::ui::TalvirTone::Warning);
    emit closed();
}

void ProjectionControl::projectHere(QQuickItem* context) {
    state::Container* container = holders_.container();
    if (!container)
        return;
    // Ends a projection on another display first, so that it does not go on beside the page.
    container->notifier(projectorProvider)->close();
    // The coroutine gets its own copy of urls_, so a later setUrls() leaves the open page alone.
    runDetached(projectOnPanel(this, container->read(platformChannelsProvider), context, urls_),
                "The projection ended with an error:");
}

void ProjectionControl::projectOn(int row, QQuickItem* context) {
    state::Container* container = holders_.container();
    const DisplayChoice* choice = choices_.choice(row);
    if (!container || !choice)
        return;
    QScreen* screen = screenAt(choice->display);
    QQmlEngine* engine = qmlEngine(this->parent());
    QQuickWindow* panel = context ? context->window() : window_.data();
    // Also reached when the display has gone since the menu was filled; the addresses are then
    // shown over the panel.
    if (choice->display < 0 || !screen || !engine || !panel) {
        projectHere(context);
        return;
    }
    container->notifier(projectorProvider)->open(*engine, *screen, choice->label, urls_, *panel);
}

void ProjectionControl::stop() {
    if (state::Container* container = holders_.container())
        container->notifier(projectorProvider)->close();
}

}  // namespace proctyl
