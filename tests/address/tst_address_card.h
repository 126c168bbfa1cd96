/*
 * Declares the address card tests and the state they share. Qt Test finds the private slots by
 * name, runs a slot once for each row of its "_data" partner, and calls init() and cleanup()
 * around every such run.
 */
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "address_demo_fixture.h"
#include "support/completer.h"

class TestAddressCard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsFollowTheListInOrder_data();
    void rowsFollowTheListInOrder();
    void noAddressShowsOnlyTheReason_data();
    void noAddressShowsOnlyTheReason();
    void switchingTheLanguageKeepsTheAddresses();
    void refreshWithTheSameAddressesKeepsTheRows();
    void copyPutsExactlyThatAddressAndOneToast();
    void toastComesOnlyAfterTheCopyAndOnlyWhileTheRowIsShown_data();
    void toastComesOnlyAfterTheCopyAndOnlyWhileTheRowIsShown();
    void openUsesTheStatusPortOnLocalhost_data();
    void openUsesTheStatusPortOnLocalhost();
    void openDoesNotWaitAndTellsAFailure();
    void projectionGetsEveryAddressAndStartsWithTheFirst();
    void systemClipboardGetsThePlainText();
    void breakPlacesOfAnAddress_data();
    void breakPlacesOfAnAddress();
    void longAddressWrapsAtASlashOrBeforeItsPort_data();
    void longAddressWrapsAtASlashOrBeforeItsPort();
    void copiedSelectionIsThePlainAddress();

private:
    // The clipboard and the opener record what they get; each waits for its completer.
    struct Recorded {
        QStringList copied;
        // Off by default, so a copy ends at once; a test turns it on to act while the copy is
        // pending.
        bool holdCopies = false;
        testing_support::Completer<bool> copyDone;
        QList<QUrl> opened;
        bool openFails = false;
        testing_support::Completer<bool> openDone;
    };
    // Declared before the fixture, so that the fixture is destroyed first even without cleanup().
    std::shared_ptr<Recorded> recorded_;
    std::unique_ptr<address_testing::AddressDemoFixture> demo_;
};
