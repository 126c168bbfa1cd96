#include "host_page_model.h"

#include <QQuickItem>

#include "app/address/local_server_url.h"
#include "app/host_controller/host_status_controller.h"
#include "app/l10n/l10n_providers.h"
#include "app/l10n/locale_controller.h"
#include "app/platform/detached_task.h"
#include "app/platform/platform_holders.h"
#include "app/platform/url_opener.h"
#include "app/platform/window_control.h"
#include "app/projection/show_projection.h"
#include "host_page_content.h"

namespace proctyl {

HostPageModel::HostPageModel(QObject* parent)
    : QObject(parent), addresses_(this), footerLinks_(this) {}

HostPageModel::~HostPageModel() = default;

void HostPageModel::componentComplete() {
    colours_ = LookColours::of(this);
    holders_.start(
        this, [this] { update(); }, hostStatusProvider, hostL10nProvider);
    stopWatch_.start(holders_.container(), [this](bool stopped) { stopAlertChanged(stopped); });
}

void HostPageModel::update() {
    state::Container& container = *holders_.container();
    const auto value = container.read(hostStatusProvider);
    const auto l10n = container.read(hostL10nProvider);
    switch (hostPageContent(value)) {
        case HostPageContent::Loading:
            content_ = Content::Loading;
            break;
        case HostPageContent::Failed:
            content_ = Content::Failed;
            break;
        case HostPageContent::Panel:
            content_ = Content::Panel;
            break;
    }
    if (value.hasValue())
        status_ = *value.value();
    errorDescription_ = value.hasError() ? describeHostError(*l10n, value.error()) : QString();
    errorAnnouncement_ = value.hasError()
                             ? l10n->text("failedTitle") + QStringLiteral(". ") + errorDescription_
                             : QString();
    layout_ = panelLayoutFor(status_);
    statusCard_ = statusCardLook(statusCardFor(status_), *l10n, colours_);
    addresses_.show(status_.urls);
    addressSubtitle_ = status_.urls.isEmpty() ? QString() : l10n->text("addressSubtitle");
    footerLinks_.show(status_, *l10n);
    practiceChip_ = practiceServerChip(status_, *l10n);
    updateStopAlert(*l10n);
    emit changed();
}

void HostPageModel::updateStopAlert(const HostL10n& l10n) {
    stopAlert_ = serverStopAlertLook(stopWatch_.alert(), l10n, statusCard_);
    if (stopAlert_.danger)
        stopAlert_.announcement = stopAnnouncement_;
}

void HostPageModel::stopAlertChanged(bool stopped) {
    state::Container* container = holders_.container();
    if (!container)
        return;
    const auto l10n = container->read(hostL10nProvider);
    if (stopped)
        stopAnnouncement_ = serverStopAlertText(stopWatch_.alert(), *l10n);
    // The status card's action beside the alert follows the latest status.
    update();
    // Once per stop, also when the window is in the background or minimised.
    if (stopped)
        runDetached(requestAttention(container->read(platformChannelsProvider)),
                    "The window could not ask for attention:");
}

void HostPageModel::dismissStopAlert() {
    stopWatch_.dismiss();
}

void HostPageModel::tryAgain() {
    if (holders_.container())
        holders_.container()->invalidate(hostStatusProvider);
}

void HostPageModel::openSetupPage() {
    open(localSetupUrl(status_.port), "The setup page could not be opened:");
}

void HostPageModel::openServerPage() {
    // Not awaited: the card does not wait for the opener's answer.
    open(localServerUrl(status_.port), "The exam server's page could not be opened:");
}

void HostPageModel::project(QQuickItem* context) {
    if (state::Container* container = holders_.container())
        runDetached(
            showProjection(container->read(platformChannelsProvider), context, status_.urls),
            "The projection ended with an error:");
}

void HostPageModel::followFooterLink(int row) {
    state::Container* container = holders_.container();
    const FooterLink* link = footerLinks_.link(row);
    if (!container || !link)
        return;
    // Copies: a new language rebuilds the links.
    const QString language = link->language;
    const QUrl url = link->url;
    if (!language.isEmpty())
        container->notifier(hostLocaleProvider)->set(language);
    else
        open(url, "The address could not be opened:");
}

void HostPageModel::open(const QUrl& url, const char* failureNote) {
    // Nobody waits for the opener or looks at its answer: a browser that does not open shows
    // nothing, and the page stays as it is.
    if (state::Container* container = holders_.container())
        runDetached(container->read(hostOpenUrlProvider)(url), failureNote);
}

}  // namespace proctyl
