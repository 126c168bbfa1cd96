#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>

#include "app/address/address_list.h"
#include "app/address/projection_control.h"
#include "app/host_controller/host_status.h"
#include "app/panel/footer_link_list.h"
#include "app/panel/look_colours.h"
#include "app/panel/panel_layout.h"
#include "app/panel/server_stop_alert_look.h"
#include "app/panel/server_stop_watch.h"
#include "app/panel/status_card_look.h"
#include "app/platform/holder_watch.h"

class QQuickItem;

namespace proctyl {

// The main page's model: it reads the status and the catalogue from their holders and builds
// from them, once per change, every value that the page and its panel show. The views only bind
// to these and hand their presses back here. Created inside the page, so the page's watch of the
// holders ends with it.
class HostPageModel : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    // The error card's text, while the status cannot be read.
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY changed)
    // The error card as it is read out: its title, then its text.
    Q_PROPERTY(QString errorAnnouncement READ errorAnnouncement NOTIFY changed)
    // The error card's read under way ("Try again" was pressed): it says so.
    Q_PROPERTY(bool errorReading READ errorReading NOTIFY changed)
    // Which cards the panel stacks.
    Q_PROPERTY(proctyl::PanelLayout layout READ layout NOTIFY changed)
    Q_PROPERTY(proctyl::StatusCardLook statusCard READ statusCard NOTIFY changed)
    // The alert over the status card when the server stopped by itself, or runs again.
    Q_PROPERTY(proctyl::ServerStopAlertLook stopAlert READ stopAlert NOTIFY changed)
    // Whether the server starts at boot, as the status says.
    Q_PROPERTY(bool autostart READ autostart NOTIFY changed)
    Q_PROPERTY(proctyl::AddressList* addresses READ addresses CONSTANT)
    // The address card's subtitle: empty without addresses, where only the reason stands.
    Q_PROPERTY(QString addressSubtitle READ addressSubtitle NOTIFY changed)
    Q_PROPERTY(proctyl::FooterLinkList* footerLinks READ footerLinks CONSTANT)
    // The brand bar's chip when the server is a simulated one for practice; empty otherwise.
    Q_PROPERTY(QString practiceChip READ practiceChip NOTIFY changed)
    // The projection of the addresses: the menu of displays, and the projection on one of them.
    Q_PROPERTY(proctyl::ProjectionControl* projection READ projection CONSTANT)

public:
    enum class Content { Loading, Failed, Panel };
    Q_ENUM(Content)

    explicit HostPageModel(QObject* parent = nullptr);
    ~HostPageModel() override;

    Content content() const { return content_; }
    QString errorDescription() const { return errorDescription_; }
    QString errorAnnouncement() const { return errorAnnouncement_; }
    bool errorReading() const { return errorReading_; }
    PanelLayout layout() const { return layout_; }
    StatusCardLook statusCard() const { return statusCard_; }
    ServerStopAlertLook stopAlert() const { return stopAlert_; }
    bool autostart() const { return status_.autostart; }
    AddressList* addresses() { return &addresses_; }
    QString addressSubtitle() const { return addressSubtitle_; }
    FooterLinkList* footerLinks() { return &footerLinks_; }
    QString practiceChip() const { return practiceChip_; }
    ProjectionControl* projection() { return &projection_; }

    // "Try again": discards the current read and its timer and reads the status anew.
    Q_INVOKABLE void tryAgain();
    // The setup card's button: the page where the first administrator is created, on this machine.
    Q_INVOKABLE void openSetupPage();
    // "Open on this machine": the exam server's own page.
    Q_INVOKABLE void openServerPage();
    // "Project address and QR code" on the panel's screen: the projection of every address, on
    // the navigator above `context` (the card).
    Q_INVOKABLE void project(QQuickItem* context);
    // A footer link: opens its address, or switches the language.
    Q_INVOKABLE void followFooterLink(int row);
    // The stop alert's close button.
    Q_INVOKABLE void dismissStopAlert();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void changed();

private:
    void update();
    // Follows how long the status reads have failed, and when the page must look again.
    void followFailures(const state::AsyncValue<HostStatus>& value);
    StatusCardActivity activity(const state::AsyncValue<HostStatus>& value, const HostL10n& l10n);
    void updateStopAlert(const HostL10n& l10n);
    void stopAlertChanged(bool stopped);
    // Opens `url`; when it does not open, the catalogue's `failureKey` with `where` tells so.
    void open(const QUrl& url, const char* failureKey, const QString& where);
    QCoro::Task<> openOrTell(QUrl url, QString failure);

    HolderWatch holders_;
    LookColours colours_;
    Content content_ = Content::Loading;
    HostStatus status_;
    QString errorDescription_;
    QString errorAnnouncement_;
    bool errorReading_ = false;
    // Since when the status reads fail, on the container's clock and in local time.
    std::optional<qint64> failingSinceMs_;
    QTime failingSinceLocal_;
    state::ScopedTimer failuresTimer_;
    // The command whose "taking longer than usual" is timed, and its timer.
    qint64 timedCommandStartMs_ = -1;
    state::ScopedTimer longCommandTimer_;
    PanelLayout layout_;
    StatusCardLook statusCard_;
    ServerStopWatch stopWatch_;
    ServerStopAlertLook stopAlert_;
    QString stopAnnouncement_;
    AddressList addresses_;
    QString addressSubtitle_;
    FooterLinkList footerLinks_;
    QString practiceChip_;
    ProjectionControl projection_;
};

}  // namespace proctyl
