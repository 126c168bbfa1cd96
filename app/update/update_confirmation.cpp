#include "update_confirmation.h"

#include <QCoroSignal>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

namespace proctyl {

UpdateDialogTexts updateDialogTexts(const HostL10n& l10n, const HostUpdateInfo& info,
                                    const HostStatus& status) {
    const QString latest = info.latest.value_or(QString());
    const QString current = info.current.value_or(status.version.value_or(QString()));
    return {.title = l10n.text("updateDialogTitle").arg(latest),
            .versions = current.isEmpty() ? QString()
                                          : l10n.text("updateDialogVersions").arg(current, latest),
            .note = l10n.text("updateDialogNote"),
            .later = l10n.text("updateLater"),
            .updateNow = l10n.text("updateNow")};
}

QCoro::Task<bool> askUpdateConfirmation(QQuickItem* near, UpdateDialogTexts texts) {
    QQmlEngine* engine = near ? qmlEngine(near) : nullptr;
    QQuickWindow* window = near ? near->window() : nullptr;
    if (!engine || !window)
        co_return false;

    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/qt/qml/Proctyl/UpdateDialog.qml")));
    UpdateDialogAnswer answer;
    const QVariantMap properties{
        {QStringLiteral("parent"), QVariant::fromValue(window->contentItem())},
        {QStringLiteral("answer"), QVariant::fromValue(&answer)},
        {QStringLiteral("title"), texts.title},
        {QStringLiteral("versionsText"), texts.versions},
        // Without the installed version there is no line of versions.
        {QStringLiteral("versionsShown"), !texts.versions.isEmpty()},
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
    // A dialog that goes without closing (its window went) answers "no".
    QObject::connect(dialog, &QObject::destroyed, &answer, &UpdateDialogAnswer::end);
    QMetaObject::invokeMethod(dialog, "open");
    // QCoro's signal awaiter resumes from the event loop, not from inside the dialog's closing.
    const bool confirmed = co_await qCoro(&answer, &UpdateDialogAnswer::ended);
    if (shown)
        shown->deleteLater();
    co_return confirmed;
}

}  // namespace proctyl
