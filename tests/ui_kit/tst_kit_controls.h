/*
 * Declares the test cases for the kit's controls, covering icons, progress, buttons, focus,
 * dialogs and pages; Qt Test runs the slots in this order and calls a _data slot first to fill the
 * rows of the test it names.
 */
#pragma once

#include <QObject>

class TestKitControls : public QObject {
    Q_OBJECT

private slots:
    /* Qt Test pairs the two by name, so renaming a test means renaming its _data slot too. */
    void iconNamesAreSingleGlyphs_data();
    void iconNamesAreSingleGlyphs();
    void outlinedIconIsAnOutline();
    void warningAmberIsDrawnRounded();
    void warningAmberIsPaintedOnItsGrid();
    void progressArcReachesAsFarAsItsValue_data();
    void progressArcReachesAsFarAsItsValue();
    void progressRingTurnsOnlyWhileItsValueIsUnknown_data();
    void progressRingTurnsOnlyWhileItsValueIsUnknown();
    void buttonSizesFollowTheirStyles_data();
    void buttonSizesFollowTheirStyles();
    void listTileTrailingSitsAtTheRightEnd();
    void accessibleNameDefaultsToText_data();
    void accessibleNameDefaultsToText();
    void keyboardFocusShowsTheRing();
    void menuItemOfTheKeyboardShowsTheRing();
    void focusedSpanIsScrolledIntoView_data();
    void focusedSpanIsScrolledIntoView();
    void dialogTitleAndContentStyles();
    void dialogIsReadInTheOrderItShows();
    void expansionIsToldInPlaceOfChecked();
    void pagesChangeWithoutTransition();
    void galleryShowsEveryControl();
};
