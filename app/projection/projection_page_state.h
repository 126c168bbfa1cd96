#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

namespace proctyl {

// The projection page's state object. Created inside the page (the page is its parent); it holds
// the list the page was opened with and which address of it is shown.
class ProjectionPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList urls READ urls WRITE setUrls NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    // The shown address: its whole text, and host ":" port.
    Q_PROPERTY(QString shownUrl READ shownUrl NOTIFY changed)
    Q_PROPERTY(QString largeText READ largeText NOTIFY changed)
    // The selector: shown for two addresses or more, one chip per address, labelled with its host.
    Q_PROPERTY(bool hasSelector READ hasSelector NOTIFY changed)
    Q_PROPERTY(QStringList hosts READ hosts NOTIFY changed)

public:
    explicit ProjectionPageState(QObject* parent = nullptr);

    QStringList urls() const { return urls_; }
    void setUrls(const QStringList& urls);
    int selectedIndex() const { return selectedIndex_; }
    QString shownUrl() const;
    QString largeText() const;
    bool hasSelector() const { return urls_.size() >= 2; }
    QStringList hosts() const;

    Q_INVOKABLE void select(int index);
    // Takes the page off its navigator, or, in a window of its own, asks the window to close.
    Q_INVOKABLE void close();
    // Closes the page on Escape without modifiers (held-key repeats too); true when it did.
    Q_INVOKABLE bool handleKey(int key, int modifiers);

signals:
    void changed();
    void closeRequested();

private:
    QStringList urls_;
    int selectedIndex_ = 0;
};

}  // namespace proctyl
