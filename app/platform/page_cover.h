#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>

#include "state/container.h"

namespace proctyl {

// How many of the program's dialogs and menus are shown over the page right now: each of them
// says so through a PageCover. The update prompt opens only when none is.
class PageCovers final : public state::Notifier<int> {
public:
    int build(state::Ref) override { return 0; }
    // Ignored once the holder is gone.
    void add(int change) {
        if (attached())
            setState(state() + change);
    }
};
extern state::NotifierProvider<PageCovers> pageCoversProvider;

// Declared in a dialog or beside a menu of the program: while `shown` is true, that popup counts
// as covering the page. A tooltip is no cover: nobody works in it.
class PageCover : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)

public:
    explicit PageCover(QObject* parent = nullptr);
    ~PageCover() override;

    bool shown() const { return shown_; }
    void setShown(bool shown);

    void classBegin() override {}
    void componentComplete() override;

signals:
    void shownChanged();

private:
    // Counts this cover in the holder, or takes it back out, as `shown` says.
    void follow();

    // Held itself, so that a cover that goes after its container finds nothing to undo.
    std::shared_ptr<PageCovers> covers_;
    bool shown_ = false;
    bool counted_ = false;
};

}  // namespace proctyl
