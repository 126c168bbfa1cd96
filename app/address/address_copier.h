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
    // A key pressed in the address text: the copy shortcut puts the selected part of the address
    // on the clipboard, without the places where it may wrap and without a toast (as a text box
    // does). Whether it took the key; every other key and an empty selection are the text box's.
    Q_INVOKABLE bool copySelectionOnKey(int key, int modifiers, const QString& selected);

    void classBegin() override {}
    void componentComplete() override;

private:
    bool rowOnScreen() const;

    state::Container* container_ = nullptr;
};

}  // namespace proctyl
