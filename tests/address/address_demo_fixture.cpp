/*
 * Runs the address demo page against a scripted host tool and a recording window control, so tests
 * can set addresses and watch full-screen requests. The constructor wires both into the view,
 * show() loads the page, and the setters change the status of a page already shown. The destructor
 * ends an open projection before the view goes.
 */
#include "address_demo_fixture.h"

#include <QTest>

#include "address_view.h"
#include "app/host_cli/host_cli_provider.h"
#include "app/host_controller/host_status_controller.h"
#include "app/platform/navigator.h"
#include "app/platform/platform_holders.h"
#include "components/toast_host.h"
#include "support/language_overrides.h"

namespace address_testing {

AddressDemoFixture::AddressDemoFixture(std::vector<state::Override> overrides)
    : windowControl_(std::make_unique<RecordingWindowControl>()),
      tool_(std::make_shared<testing_support::ScriptedHostCli>()) {
    std::shared_ptr<proctyl::HostCli> tool = tool_;
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(tool));
    view_ = std::make_unique<testing_support::QmlViewFixture>(
        testing_support::withEnglish(std::move(overrides)));
    // The container gets a bare pointer, so windowControl_ must outlive view_.
    view_->container().notifier(proctyl::platformChannelsProvider)->set(windowControl_.get());
}

AddressDemoFixture::~AddressDemoFixture() {
    // An open projection resumes its caller once its page is gone, and the caller then asks to
    // leave full screen: that has to end here, on this fixture's channels, not in the next test.
    QQuickItem* page = shown_ ? view_->visibleItem(QStringLiteral("projection-page")) : nullptr;
    if (page)
        proctyl::removePage(page);
    // Runs the event loop until the recorder has settled. A timeout only warns, and teardown goes
    // on.
    if (!QTest::qWaitFor([this] { return windowControl_->settled(); })) {
        qWarning("A projection did not end before the demo went");
    }
    // Released by hand, while the window control it points to still exists.
    view_.reset();
}

// On failure shown_ stays false, and the destructor then does not look for a projection page.
bool AddressDemoFixture::show(const QStringList& urls, QSize size) {
    tool_->alwaysFor["status"] = testing_support::ScriptedHostCli::result(0, statusJson(urls));
    shown_ = view_->show(QStringLiteral("AddressDemo.qml"), size);
    if (!shown_)
        return false;
    testing_support::waitForPolish(&window());
    return true;
}

// A new answer alone changes nothing on screen; invalidating the provider makes the page read it.
void AddressDemoFixture::setStatusJson(const QString& json) {
    tool_->alwaysFor["status"] = testing_support::ScriptedHostCli::result(0, json);
    view_->container().invalidate(proctyl::hostStatusProvider);
    testing_support::waitForPolish(&window());
}

void AddressDemoFixture::setStatus(const QStringList& urls, qint64 port) {
    setStatusJson(statusJson(urls, port));
}

bool AddressDemoFixture::openProjection(const QStringList& urls, QSize size) {
    if (!show(urls, size) || !view_->click(QStringLiteral("address-project")))
        return false;
    testing_support::waitForPolish(&window());
    return view_->visibleItem(QStringLiteral("projection-page")) != nullptr;
}

// Searches by type below the root item, and gives null when there is no such child.
talvir::ui::TalvirToastHostBase* AddressDemoFixture::toastHost() {
    return view_->root()->findChild<talvir::ui::TalvirToastHostBase*>();
}

}  // namespace address_testing
