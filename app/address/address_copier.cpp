#include "address_copier.h"

#include <QDebug>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <exception>

#include "address_wrapping.h"
#include "app/l10n/l10n_providers.h"
#include "app/platform/detached_task.h"
#include "clipboard.h"
#include "components/toast.h"
#include "state/qml_link.h"

namespace proctyl {

namespace {

// Whether the clipboard took `text`; a refusal is logged, never shown.
QCoro::Task<bool> copied(CopyText copyText, QString text) {
    try {
        co_await copyText(text);
    } catch (const std::exception& error) {
        qWarning().noquote() << "The address could not be copied:" << error.what();
        co_return false;
    }
    co_return true;
}

}  // namespace

AddressCopier::AddressCopier(QObject* parent) : QObject(parent) {}

void AddressCopier::componentComplete() {
    container_ = state::containerOf(this);
}

void AddressCopier::copy(const QString& text) {
    if (!container_)
        return;
    // The row may go while the clipboard works: the copy stands, the toast comes only to a row
    // that is still there and shown.
    QCoro::connect(copied(container_->read(hostClipboardProvider), text), this, [this](bool ok) {
        if (ok && rowOnScreen())
            talvir::ui::showTalvirToast(parent(),
                                        container_->read(hostL10nProvider)->text("addressCopied"));
    });
}

bool AddressCopier::copySelectionOnKey(int key, int modifiers, const QString& selected) {
    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    if (!press.matches(QKeySequence::Copy) || selected.isEmpty())
        return false;
    if (container_)
        runDetached(container_->read(hostClipboardProvider)(withoutAddressBreaks(selected)),
                    "The selection could not be copied:");
    return true;
}

bool AddressCopier::rowOnScreen() const {
    const auto* row = qobject_cast<const QQuickItem*>(parent());
    return row && row->window() && row->isVisible();
}

}  // namespace proctyl
