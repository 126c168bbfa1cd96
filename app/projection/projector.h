#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "state/container.h"

class QQmlEngine;
class QQuickWindow;
class QScreen;

namespace proctyl {

class ProjectionWindow;

// The projection on a display of its own, kept for the life of the program: it goes on while
// the panel shows something else (the error card, a stopped server without its address card).
struct ProjectorActivity {
    bool projecting = false;
    // The display it is on, as the menu named it.
    QString display;
    // The last projection ended because its display went (until the next one starts).
    bool disconnected = false;

    bool operator==(const ProjectorActivity&) const = default;
};

class Projector final : public state::Notifier<ProjectorActivity> {
public:
    ProjectorActivity build(state::Ref) override { return {}; }
    ~Projector() override;

    // Shows the projection of `urls` full screen on `screen`, in a window of its own that
    // `engine` fills and that goes with `panel` (the panel's window); one shown before closes
    // first. False, with nothing shown, when the window cannot be made.
    bool open(QQmlEngine& engine, QScreen& screen, const QString& display, const QStringList& urls,
              QQuickWindow& panel);
    // "Stop projecting"; nothing when nothing is projected.
    void close();

private:
    void end(bool disconnected);

    QPointer<ProjectionWindow> window_;
    QPointer<QQuickWindow> panel_;
};
extern state::NotifierProvider<Projector> projectorProvider;

}  // namespace proctyl
