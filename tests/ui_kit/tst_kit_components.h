/*
 * Declares the Qt Test class for cards, shown-once slots, alerts and toasts; its private slots run
 * in the order declared, and a slot ending in _data supplies the rows for the slot it is named
 * after.
 */
#pragma once

#include <QObject>
#include <memory>

#include "kit_view.h"
#include "manual_toast_clock.h"

namespace talvir::ui {
class TalvirToastHostBase;
}

class TestKitComponents : public QObject {
    Q_OBJECT

private slots:
    void cardWithoutTitleHasNoHeading_data();
    void cardWithoutTitleHasNoHeading();
    void cardHeadingColumnTakesTheFreeWidth();
    void cardContentSitsInsideItsPadding_data();
    void cardContentSitsInsideItsPadding();

    void shownOnceBuildsOnFirstShowAndKeeps_data();
    void shownOnceBuildsOnFirstShowAndKeeps();

    void alertColoursAndIcon_data();
    void alertColoursAndIcon();

    void toastWidthFollowsTheWindow_data();
    void toastWidthFollowsTheWindow();
    void toastIconPerTone_data();
    void toastIconPerTone();
    void secondToastReplacesTheFirstAtOnce();
    void toastClosesAfterFourSecondsOnTheClock();
    void closeButtonClosesTheToast();
    void lastingToastStaysUntilClosed_data();
    void lastingToastStaysUntilClosed();
    void toastFromCppFindsTheHostOfTheContext();
    void toastWithoutHostDoesNothing();

private:
    // A window of `width` with a toast host over a page; the host runs on a manual clock.
    void showToastWindow(int width = 800);
    talvir::ui::TalvirToastHostBase* host();
    QQuickItem* currentToast();

    // One object runs all the slots, so the view and the handle stay from one toast test to the
    // next until showToastWindow() replaces them. Both are null before its first call.
    std::unique_ptr<KitView> view_;
    std::shared_ptr<ManualToastClock::Handle> clock_;
};
