#pragma once

#include <QObject>
#include <memory>

#include "support/plain_text_watch.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

// Text the host tool prints reaches the screen as the characters it is: markup in it is neither
// drawn nor followed, and nothing it names is fetched.
class TestOutsideText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markupFromTheToolIsShownAsItIs_data();
    void markupFromTheToolIsShownAsItIs();

private:
    std::unique_ptr<testing_support::PlainTextWatch> watch_;
    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
