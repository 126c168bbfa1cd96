#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

#include "recording_window_control.h"
#include "support/completer.h"
#include "support/qml_view_fixture.h"

namespace talvir::ui {
class TalvirToastHostBase;
}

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
    void openDoesNotWaitAndShowsNoFailure();
    void projectionGetsEveryAddressAndStartsWithTheFirst();

private:
    bool showCard(const QStringList& urls, qint64 port = 8080);
    void setStatus(const QStringList& urls, qint64 port = 8080);
    talvir::ui::TalvirToastHostBase* toastHost();

    // The clipboard and the opener record what they get; each waits for its completer.
    struct Recorded {
        QStringList copied;
        bool holdCopies = false;
        testing_support::Completer<bool> copyDone;
        QList<QUrl> opened;
        bool openFails = false;
        testing_support::Completer<bool> openDone;
    };
    std::shared_ptr<Recorded> recorded_;
    std::unique_ptr<address_testing::RecordingWindowControl> windowControl_;
    std::unique_ptr<testing_support::QmlViewFixture> view_;
};
