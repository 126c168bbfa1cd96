/*
 * Declares the tests of the projection page, run one after another on a fixture that init builds
 * and cleanup drops around each data row. A slot ending in _data supplies the rows for the slot of
 * the same name.
 */
#pragma once

#include <QObject>
#include <memory>

#include "address_demo_fixture.h"

class TestProjectionPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void columnHoldsTheTextsAndASelectorOnlyForSeveral_data();
    void columnHoldsTheTextsAndASelectorOnlyForSeveral();
    void chipsNameTheHostsAndChoosingOneSwitchesAddressAndCode();
    void addressWithoutPortShowsTheSchemeDefault();
    void pageIsWhiteWithMarkCloseButtonAndLayout_data();
    void pageIsWhiteWithMarkCloseButtonAndLayout();
    void pageLaysItselfOutAgainWhenTheWindowGrows();
    void longHostShrinksToTheColumnShortNeverGrows_data();
    void longHostShrinksToTheColumnShortNeverGrows();
    void qrCodeIsAnImageNamedAfterTheAddress_data();
    void qrCodeIsAnImageNamedAfterTheAddress();
    void closingTakesThePageAwayAndLeavesFullScreen_data();
    void closingTakesThePageAwayAndLeavesFullScreen();
    void escapeWithAModifierKeepsThePage_data();
    void escapeWithAModifierKeepsThePage();
    void closingTwiceTakesOnlyThePage();
    void fullScreenAnswersDecideHowTheProjectionEnds_data();
    void fullScreenAnswersDecideHowTheProjectionEnds();
    void pageKeepsTheListItWasOpenedWith();
    void bannerWhileTheServerDoesNotAnswer_data();
    void bannerWhileTheServerDoesNotAnswer();
    void withoutANavigatorNothingHappens();

private:
    /* Null when no shown item has the name; it looks in demo_, so a fixture must exist. */
    QQuickItem* item(const char* objectName);
    void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  bool autoRepeat = false);

    /* Owned here and replaceable: a test that needs overrides puts a fixture of its own in place
       of init's. */
    std::unique_ptr<address_testing::AddressDemoFixture> demo_;
};
