#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QString>
#include <chrono>
#include <memory>

#include "toast_clock.h"

namespace talvir::ui {

// The message host behind TalvirToastHost.qml: it decides which toast is on screen and for how
// long; the QML side draws it. At most one toast: a new one replaces the old at once.
class TalvirToastHostBase : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(TalvirToastHostBase)
    Q_PROPERTY(int duration READ duration CONSTANT)
    // The toast on screen stays until it is closed: Escape closes it.
    Q_PROPERTY(bool lasting READ lasting NOTIFY lastingChanged)

public:
    static constexpr std::chrono::milliseconds kDuration{4000};

    explicit TalvirToastHostBase(QQuickItem* parent = nullptr);
    ~TalvirToastHostBase() override;

    // Shows `message` in the colours and icon of tone index `tone` for kDuration, or, when
    // `untilClosed`, until it is closed.
    Q_INVOKABLE void show(const QString& message, int tone, bool untilClosed = false);
    // Closes the toast on screen, as its close button does.
    Q_INVOKABLE void dismiss();
    // Closes the toast on screen only if it stays until closed.
    void dismissLasting();
    // Tells assistive technology that `toast` has just appeared, so a screen reader reads it out.
    Q_INVOKABLE void announce(QQuickItem* toast) const;

    int duration() const { return static_cast<int>(kDuration.count()); }
    bool lasting() const { return lasting_; }
    void setClock(std::unique_ptr<TalvirToastClock> clock);

    // The host that shows toasts for `context`, an object of a QML view: the newest host in the
    // context's window, else the newest in its QML engine; nullptr when there is none.
    static TalvirToastHostBase* hostFor(const QObject* context);

signals:
    // Whatever toast is on screen goes at once, without its closing animation; this one comes.
    void toastShown(const QString& message, int tone);
    // The toast on screen closes with its closing animation.
    void toastClosed();
    void lastingChanged();

private:
    void setLasting(bool lasting);

    std::unique_ptr<TalvirToastClock> clock_;
    bool lasting_ = false;
};

}  // namespace talvir::ui
