/*
 * Loads the projection page first, then sets up the window around it and shows it last, so a page
 * that fails to load leaves no empty window on the display. Closing is not done here: the page's
 * request and the loss of the screen are only passed on as signals. Projector receives both and
 * decides when this object is deleted.
 */
#include "projection_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <stdexcept>

#include "display_screens.h"
#include "projection_colours.h"
#include "projection_page_state.h"
#include "projection_placement.h"
#include "projection_window_flags.h"

namespace proctyl {

namespace {

const QUrl projectionPageUrl(QStringLiteral("qrc:/qt/qml/Proctyl/ProjectionPage.qml"));

}  // namespace

ProjectionWindow::ProjectionWindow(QQmlEngine& engine, QScreen& screen, const QStringList& urls,
                                   QQuickWindow& panel)
    : QObject(&panel), screen_(&screen), window_(std::make_unique<QQuickWindow>()) {
    QQmlComponent component(&engine, projectionPageUrl);
    QObject* object = component.createWithInitialProperties({{QStringLiteral("urls"), urls}});
    page_ = qobject_cast<QQuickItem*>(object);
    if (!page_) {
        // The object can exist without being a QQuickItem. The destructor does not run after a
        // throw from the constructor, so it has to be freed here.
        delete object;
        throw std::runtime_error("the projection page could not be made: " +
                                 component.errorString().toStdString());
    }
    QQmlEngine::setObjectOwnership(page_, QQmlEngine::CppOwnership);
    if (auto* state = page_->findChild<ProjectionPageState*>())
        connect(state, &ProjectionPageState::closeRequested, this, &ProjectionWindow::closed);

    window_->setTitle(panel.title());
    window_->setColor(projectionPaper());
    prepareProjectionWindow(*window_, panel);
    window_->setScreen(&screen);
    const ProjectionPlacement placement = projectionPlacement(displayOf(screen));
    window_->setGeometry(placement.geometry);
    page_->setParentItem(window_->contentItem());
    // The geometry was set before the connections below, which report later changes only, so the
    // first size is copied by hand.
    page_->setSize(window_->size());
    connect(window_.get(), &QWindow::widthChanged, page_, &QQuickItem::setWidth);
    connect(window_.get(), &QWindow::heightChanged, page_, &QQuickItem::setHeight);

    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen* gone) {
        if (gone == screen_)
            emit disconnected();
    });
    window_->showFullScreen();
}

// setParentItem() made the window's content the page's visual parent, not its owner, so the page
// needs its own delete.
ProjectionWindow::~ProjectionWindow() {
    // The page before its window, and both before the QML engine that made the page.
    delete page_;
    window_.reset();
}

}  // namespace proctyl
