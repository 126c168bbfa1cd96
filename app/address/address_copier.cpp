#include "address_copier.h"

#include <QDebug>
#include <QPointer>
#include <QQuickItem>
#include <exception>

#include "app/l10n/l10n_providers.h"
#include "clipboard.h"
#include "components/toast.h"
#include "state/qml_link.h"

namespace proctyl {

namespace {

QCoro::Task<> copyQuietly(CopyText copyText, QString text) {
    try {
        co_await copyText(text);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The selection could not be copied:" << error.what();
    }
}

}  // namespace

AddressCopier::AddressCopier(QObject* parent) : QObject(parent) {}

void AddressCopier::componentComplete() {
    container_ = state::containerOf(this);
}

void AddressCopier::copy(const QString& text) {
    if (container_)
        copyThenTell(text);
}

void AddressCopier::copySelection(const QString& text) {
    if (container_)
        copyQuietly(container_->read(hostClipboardProvider), text);
}

QCoro::Task<> AddressCopier::copyThenTell(QString text) {
    QPointer<AddressCopier> self(this);
    const CopyText copyText = container_->read(hostClipboardProvider);
    try {
        co_await copyText(text);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The address could not be copied:" << error.what();
        co_return;
    }
    // The row may have gone while the clipboard worked: the copy stands, the toast does not.
    if (!self || !self->rowOnScreen())
        co_return;
    const auto l10n = self->container_->read(hostL10nProvider);
    talvir::ui::showTalvirToast(self->parent(), l10n->text("addressCopied"));
}

bool AddressCopier::rowOnScreen() const {
    const auto* row = qobject_cast<const QQuickItem*>(parent());
    return row && row->window() && row->isVisible();
}

}  // namespace proctyl
