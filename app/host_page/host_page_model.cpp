/*
 * Turns the values of several holders into the properties that the page binds to. Once
 * componentComplete() has started the watches, a change of a holder runs update(), which rebuilds
 * the shown values from the container and then emits changed(). Two timers call update() as well,
 * for the moments when only the passing of time alters the result: reads that have failed too long
 * and a command that takes long. The stop watch reports through stopAlertChanged(), which ends in
 * the same update(). Presses either change a holder or start a detached task that opens an address
 * and speaks up only when that fails.
 */
#include "host_page_model.h"

#include <QPointer>
#include <QQuickItem>
#include <QtDebug>

#include "app/address/local_server_url.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/panel_commands.h"
#include "app/l10n/l10n_providers.h"
#include "app/l10n/locale_controller.h"
#include "app/platform/detached_task.h"
#include "app/platform/failure_toast.h"
#include "app/platform/local_clock.h"
#include "app/platform/platform_holders.h"
#include "app/platform/url_opener.h"
#include "app/platform/window_control.h"
#include "app/update/update_run.h"
#include "app/update/update_texts.h"
#include "host_page_content.h"

namespace proctyl {

HostPageModel::HostPageModel(QObject* parent)
    : QObject(parent), addresses_(this), footerLinks_(this), projection_(this) {}

HostPageModel::~HostPageModel() = default;

// The order matters: the colours are fetched first because update() hands them to the status card,
// and the stop watch is given the container of holders_, so holders_ has to start before it.
void HostPageModel::componentComplete() {
    colours_ = LookColours::of(this);
    holders_.start(
        this, [this] { update(); }, hostStatusProvider, hostL10nProvider, panelCommandsProvider,
        updateRunProvider);
    stopWatch_.start(holders_.container(), [this](bool stopped) { stopAlertChanged(stopped); });
    projection_.start(this);
}

// Rebuilds the shown values in one pass and signals at the end. It needs a container in holders_,
// which it dereferences without a test. The steps build on each other: followFailures() sets the
// times that the content and the card use, status_ feeds the layout, the card, the addresses and
// the links, and the stop alert takes the finished card.
void HostPageModel::update() {
    state::Container& container = *holders_.container();
    const auto value = container.read(hostStatusProvider);
    const auto l10n = container.read(hostL10nProvider);
    followFailures(value);
    // With reads failing since 10,000 ms and a clock at 25,000 this gives 15,000, below the limit
    // of 30,000, so a status read earlier stays on the page. At 40,000 it gives exactly 30,000,
    // which is no longer below it, and the error card takes over.
    const std::optional<qint64> failingFor =
        failingSinceMs_ ? std::optional(container.scheduler().now().count() - *failingSinceMs_)
                        : std::nullopt;
    switch (hostPageContent(value, failingFor)) {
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
    // A failed read without a value leaves the last status in place. Before the first status the
    // default one stands here, and the card, layout and links below are built from it all the
    // same.
    if (value.hasValue())
        status_ = *value.value();
    // Filled as soon as a read has failed, also while the page still shows the panel with the
    // earlier status.
    errorDescription_ = value.hasError() ? describeHostError(*l10n, value.error()) : QString();
    errorAnnouncement_ = value.hasError()
                             ? l10n->text("failedTitle") + QStringLiteral(". ") + errorDescription_
                             : QString();
    errorReading_ = value.hasError() && value.isLoading();
    layout_ = panelLayoutFor(status_);
    statusCard_ = statusCardLook(status_, activity(value, *l10n), *l10n, colours_);
    addresses_.show(status_.urls);
    projection_.setUrls(status_.urls);
    addressSubtitle_ = status_.urls.isEmpty() ? QString() : l10n->text("addressSubtitle");
    footerLinks_.show(status_, *l10n);
    practiceChip_ = practiceServerChip(status_, *l10n);
    updateStopAlert(*l10n);
    emit changed();
}

// Marks the start of an unbroken row of failed reads once and forgets it at the first value
// without an error. It runs before the content is chosen, since the length of the row decides
// between the panel and the error card.
void HostPageModel::followFailures(const state::AsyncValue<HostStatus>& value) {
    state::Container& container = *holders_.container();
    if (!value.hasError()) {
        failingSinceMs_.reset();
        failuresTimer_.reset();
        return;
    }
    // Later failures of the same row leave its start and its timer alone. Starting them anew each
    // time would push the limit ahead of the reads, and the error card would not come while they
    // fail at short intervals.
    if (failingSinceMs_)
        return;
    // Two clocks on purpose: the container's clock measures how long the row lasts, and the local
    // time of day is what the status card is given to show.
    failingSinceMs_ = container.scheduler().now().count();
    failingSinceLocal_ = container.read(localClockProvider).timeOfDayNow();
    // Looked at again when the last status may no longer stand for the server's.
    failuresTimer_ = container.scopedTimer(state::Duration(kFailedReadsKeepThePanelMs),
                                           state::Duration::zero(), [this] { update(); });
}

// Gathers what the status card says beyond the status itself: the running command, whether it
// takes long, and the failed read. It is more than a getter, because it also sets and clears the
// timer that brings update() back when the command passes its limit.
StatusCardActivity HostPageModel::activity(const state::AsyncValue<HostStatus>& value,
                                           const HostL10n& l10n) {
    state::Container& container = *holders_.container();
    const CommandActivity commands = container.read(panelCommandsProvider);
    StatusCardActivity activity;
    activity.command = commands.current;
    // The step is read only while the update command runs, so a step left over from an earlier run
    // does not reach the card.
    if (commands.current == u"update")
        activity.updateStep = describeUpdateStep(l10n, container.read(updateRunProvider).step);
    const qint64 now = container.scheduler().now().count();
    // The limit itself already counts as long, so the update() that the timer starts right at that
    // moment finds the command long and sets no new timer.
    activity.takingLong = commands.running() && now - commands.startedMs >= kCommandTakesLongMs;
    if (!commands.running()) {
        timedCommandStartMs_ = -1;
        longCommandTimer_.reset();
    } else if (timedCommandStartMs_ != commands.startedMs && !activity.takingLong) {
        // The start time serves as the identity of the command. update() runs for many other
        // changes, and an equal start time means that this command already has its timer.
        timedCommandStartMs_ = commands.startedMs;
        // Waits for what is left of the limit, not for the whole of it: a command started at 5,000
        // ms and first seen here at 5,200 waits kCommandTakesLongMs less 200. The delay is above
        // zero because a command already past its limit does not get here.
        longCommandTimer_ =
            container.scopedTimer(state::Duration(commands.startedMs + kCommandTakesLongMs - now),
                                  state::Duration::zero(), [this] { update(); });
    }
    if (value.hasError()) {
        // Set by followFailures() earlier in the same update(), so it belongs to the first failure
        // of the row and not to the latest one.
        activity.readFailedSince = failingSinceLocal_;
        activity.readTimedOut = isTimedOutRead(value.error());
    }
    return activity;
}

// Needs statusCard_ to be rebuilt first. The announcement comes from the text stored at the moment
// of the stop instead of being made anew, so an update() for another reason does not change what
// is read out.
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
    // Has to be set before update() below, which copies it into the alert's look.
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
    const QUrl url = localSetupUrl(status_.port);
    // The address goes into the failure text too, so the person can type it into a browser by
    // hand.
    open(url, "openSetupFailed", url.toString());
}

void HostPageModel::openServerPage() {
    const QUrl url = localServerUrl(status_.port);
    open(url, "openServerPageFailed", url.toString());
}

void HostPageModel::project(QQuickItem* context) {
    projection_.projectHere(context);
}

void HostPageModel::followFooterLink(int row) {
    state::Container* container = holders_.container();
    const FooterLink* link = footerLinks_.link(row);
    if (!container || !link)
        return;
    // Copies: a new language rebuilds the links.
    const QString language = link->language;
    const QUrl url = link->url;
    const QString failure = link->failure;
    // A link that carries a language switches to it, and its address is not used; only a link
    // without one is opened.
    if (!language.isEmpty())
        container->notifier(hostLocaleProvider)->set(language);
    else
        runDetached(openOrTell(url, failure), "The address could not be opened:");
}

// The failure text is put together before the task starts, so it is in the language shown at the
// press even if the language changes while the opener works.
void HostPageModel::open(const QUrl& url, const char* failureKey, const QString& where) {
    if (state::Container* container = holders_.container())
        runDetached(openOrTell(url, container->read(hostL10nProvider)->text(failureKey).arg(where)),
                    "The address could not be opened:");
}

// Takes its arguments by value because the coroutine can outlive the caller's strings: after the
// first wait, references to them could dangle.
QCoro::Task<> HostPageModel::openOrTell(QUrl url, QString failure) {
    state::Container* container = holders_.container();
    if (!container)
        co_return;
    // Taken before the wait, since the page may be destroyed while the opener works. After the
    // wait the page is reached only through this pointer, which is null once the page is gone.
    const QPointer<HostPageModel> self(this);
    // The page does not wait for the opener: the press returns at once, and only a failure,
    // whenever it comes, is told.
    bool opened = true;
    try {
        co_await container->read(hostOpenUrlProvider)(url);
    } catch (const std::exception& error) {
        // The error's own words go to the log alone; the person gets the prepared text, which says
        // what to do instead.
        qWarning().noquote() << "The address could not be opened:" << error.what();
        opened = false;
    } catch (...) {
        opened = false;
    }
    if (!opened && self)
        showFailure(self, failure);
}

}  // namespace proctyl
