#include "update_confirmation.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>
#include <coroutine>
#include <memory>

namespace proctyl {

namespace {

// The dialog's end, whichever way it comes, as something to co_await. The waiting coroutine is
// resumed from the event loop, not from inside the dialog's closing or destruction.
class DialogEnd : public QObject {
    Q_OBJECT

public:
    explicit DialogEnd(QObject* dialog) : dialog_(dialog) {
        connect(dialog, SIGNAL(closed()), this, SLOT(closed()));
        connect(dialog, &QObject::destroyed, this, [this] { finish(false); });
    }

    // Gives true when "Update now" closed the dialog.
    auto wait() {
        struct Awaiter {
            DialogEnd* end;
            bool await_ready() const noexcept { return end->done_; }
            void await_suspend(std::coroutine_handle<> waiter) noexcept { end->waiter_ = waiter; }
            bool await_resume() const noexcept { return end->confirmed_; }
        };
        return Awaiter{this};
    }

private slots:
    void closed() { finish(dialog_ && dialog_->property("confirmed").toBool()); }

private:
    void finish(bool confirmed) {
        if (done_)
            return;
        done_ = true;
        confirmed_ = confirmed;
        if (waiter_)
            QMetaObject::invokeMethod(
                this, [waiter = waiter_] { waiter.resume(); }, Qt::QueuedConnection);
    }

    QPointer<QObject> dialog_;
    std::coroutine_handle<> waiter_;
    bool done_ = false;
    bool confirmed_ = false;
};

}  // namespace

UpdateDialogTexts updateDialogTexts(const HostL10n& l10n, const HostUpdateInfo& info,
                                    const HostStatus& status) {
    const QString latest = info.latest.value_or(QString());
    const QString current = info.current.value_or(status.version.value_or(QString()));
    return UpdateDialogTexts{
        l10n.text("updateDialogTitle").arg(latest),
        current.isEmpty() ? QString() : l10n.text("updateDialogVersions").arg(current, latest),
        l10n.text("updateDialogNote"),
        l10n.text("updateLater"),
        l10n.text("updateNow"),
    };
}

QCoro::Task<bool> askUpdateConfirmation(QQuickItem* near, UpdateDialogTexts texts) {
    QQmlEngine* engine = near ? qmlEngine(near) : nullptr;
    QQuickWindow* window = near ? near->window() : nullptr;
    if (!engine || !window)
        co_return false;

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Proctyl/UpdateDialog.qml")));
    const QVariantMap properties{
        {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
        {QStringLiteral("title"), texts.title},
        {QStringLiteral("versionsText"), texts.versions},
        {QStringLiteral("noteText"), texts.note},
        {QStringLiteral("laterText"), texts.later},
        {QStringLiteral("updateNowText"), texts.updateNow},
    };
    // In the engine's own context, not the section's, which goes when the section leaves.
    QObject* dialog = component.createWithInitialProperties(properties);
    if (!dialog) {
        qWarning().noquote() << "The update confirmation could not be created:"
                             << component.errorString();
        co_return false;
    }
    // It lives with the window, not with the section: the section may leave the screen while the
    // dialog is open.
    dialog->setParent(window->contentItem());
    const QPointer<QObject> shown(dialog);
    auto end = std::make_unique<DialogEnd>(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    const bool confirmed = co_await end->wait();
    if (shown)
        shown->deleteLater();
    co_return confirmed;
}

}  // namespace proctyl

#include "update_confirmation.moc"
