#pragma once

#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

#include "recording_window_control.h"
#include "state/container.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

namespace talvir::ui {
class TalvirToastHostBase;
}

namespace address_testing {

// AddressDemo.qml in a real window, in English, with a recording window-control side as the
// platform's channels and a host tool that reports the status the test gives.
class AddressDemoFixture {
public:
    explicit AddressDemoFixture(std::vector<state::Override> overrides = {});
    ~AddressDemoFixture();

    // Shows the demo with a status of these addresses.
    bool show(const QStringList& urls, QSize size = {760, 820});
    // The tool reports this status from now on, and the page reads it again.
    void setStatusJson(const QString& json);
    void setStatus(const QStringList& urls, qint64 port = 8080);
    // Shows the demo and presses the card's projection button.
    bool openProjection(const QStringList& urls, QSize size = {760, 820});

    testing_support::QmlViewFixture& view() { return *view_; }
    QQuickWindow& window() { return view_->view(); }
    RecordingWindowControl& windowControl() { return *windowControl_; }
    talvir::ui::TalvirToastHostBase* toastHost();

private:
    std::unique_ptr<RecordingWindowControl> windowControl_;
    std::shared_ptr<testing_support::ScriptedHostCli> tool_;
    std::unique_ptr<testing_support::QmlViewFixture> view_;
    bool shown_ = false;
};

}  // namespace address_testing
