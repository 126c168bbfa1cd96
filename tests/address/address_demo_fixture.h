#pragma once

#include <QSize>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/host_controller/host_status.h"
#include "recording_window_control.h"
#include "state/container.h"
#include "support/qml_view_fixture.h"

namespace talvir::ui {
class TalvirToastHostBase;
}

namespace address_testing {

// AddressDemo.qml in a real window, in English, with a recording window-control side as the
// platform's channels.
class AddressDemoFixture {
public:
    explicit AddressDemoFixture(std::vector<state::Override> overrides = {});
    ~AddressDemoFixture();

    // Shows the demo with a status of these addresses.
    bool show(const QStringList& urls, QSize size = {760, 820});
    void setStatus(const proctyl::HostStatus& status);
    void setStatus(const QStringList& urls, qint64 port = 8080);
    // Shows the demo and presses the card's projection button.
    bool openProjection(const QStringList& urls, QSize size = {760, 820});

    testing_support::QmlViewFixture& view() { return *view_; }
    QQuickWindow& window() { return view_->view(); }
    RecordingWindowControl& windowControl() { return *windowControl_; }
    talvir::ui::TalvirToastHostBase* toastHost();

private:
    std::unique_ptr<RecordingWindowControl> windowControl_;
    std::unique_ptr<testing_support::QmlViewFixture> view_;
    bool shown_ = false;
};

}  // namespace address_testing
