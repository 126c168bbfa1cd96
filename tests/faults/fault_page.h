#pragma once

#include "support/qml_view_fixture.h"

namespace faults {

// The page of one case. A read of a hung tool is still waiting when the case ends: the tool runs
// still going are ended, and their ends handled, while the page is there to take them, so none
// comes back to a page that has gone.
class FaultPage final : public testing_support::QmlViewFixture {
public:
    using QmlViewFixture::QmlViewFixture;
    ~FaultPage();

    // Waits until the panel's status, machine checks and update check are on screen and laid
    // out, so a click lands where the person would see the control.
    bool settled();
};

}  // namespace faults
