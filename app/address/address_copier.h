#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>

namespace state {
class Container;
}

namespace proctyl {

// The copy button's call. Created inside an address row (the row is its parent), so it goes with
// the row.
class AddressCopier : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

public:
    explicit AddressCopier(QObject* parent = nullptr);

    // Puts `text` on the clipboard, then shows the "copied" toast if the row is still on screen.
    Q_INVOKABLE void copy(const QString& text);
    // Puts a selected part of the address on the clipboard, without a toast (as a text box does).
    Q_INVOKABLE void copySelection(const QString& text);

    void classBegin() override {}
    void componentComplete() override;

private:
    bool rowOnScreen() const;

    state::Container* container_ = nullptr;
};

}  // namespace proctyl
