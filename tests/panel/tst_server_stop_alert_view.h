/*
 * Declares the page-level tests of the alert together with the fakes they share and the helpers
 * that show the page, step it to its next read and count its effects.
 */
#pragma once

#include <QObject>
#include <QTime>
#include <memory>

#include "support/manual_local_clock.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

// Only the name is needed here, as long as the constructor and destructor are defined where the
// class is complete.
class RecordingChannels;

// The alert of a server that stops by itself on the real main page, on the manual clock.
class TestServerStopAlertView : public QObject {
    Q_OBJECT

public:
    TestServerStopAlertView();
    ~TestServerStopAlertView() override;

private slots:
    void init();
    void cleanup();
    void aStopBetweenTwoReads_data();
    void aStopBetweenTwoReads();
    void runningAgainTurnsToSuccessAndClosesAfter10s();
    void noAlertAroundTheCommandsOfThePanel();
    void closingItKeepsItClosedUntilTheNextStop();
    void itsActionIsTheStatusCardsOwn();

private:
    void show(const char* language, const char* status);
    void readAt(QTime localTime, const char* status);
    int attentionRequests() const;
    // Gives -1 when the announcement item is not visible.
    int announcements();

    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<RecordingChannels> channels_;
    std::unique_ptr<testing_support::ManualLocalClock> localClock_;
    // Last, so it is destroyed before the channels and the clock it uses, even if cleanup() did
    // not run.
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
