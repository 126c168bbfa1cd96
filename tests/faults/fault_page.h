#pragma once

#include <functional>

#include "support/qml_view_fixture.h"

namespace faults {

// The page of one case. A read of a hung tool is still waiting when the case ends: the tool runs
// still going are ended, and their ends handled, while the page is there to take them, so none
// comes back to a page that has gone.
class FaultPage final : public testing_support::QmlViewFixture {
public:
    using QmlViewFixture::QmlViewFixture;
    ~FaultPage();

    // For a page whose tool tells when the page has taken each run's result: the page is kept
    // until then, so no read resumes after it has gone.
    void keepUntil(std::function<bool()> runsTaken) { runsTaken_ = std::move(runsTaken); }

    // Waits until the panel's status, machine checks and update check are on screen and laid
    // out, so a click lands where the person would see the control.
    bool settled();

private:
    std::function<bool()> runsTaken_ = [] { return true; };
};

}  // namespace faults
