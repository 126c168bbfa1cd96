#include "tst_update_with_sim.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/update/update_section_state.h"
#include "state/qt_scheduler.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"
#include "update_page.h"

// The demo page on a real clock, the simulated server in a temporary folder. Each update step
// takes 0.8 s, so the 2-second progress reads catch some of them. With UPDATE_SHOTS_DIR set, the
// test also saves the prompt, the progress and the installed notice as pictures there.

namespace {
const QString simTool = QStringLiteral(SIM_TOOL_PATH);

void save(QQuickWindow& window, const QString& name) {
    const QString folder = qEnvironmentVariable("UPDATE_SHOTS_DIR");
    if (folder.isEmpty())
        return;
    QVERIFY(window.grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}
}  // namespace

void TestUpdateWithSim::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("TALVIR_SIM_ROOT", root_->path().toUtf8());
    QFile settings(root_->filePath("sim.json"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("{\"updateStepMs\": 800}");
}

void TestUpdateWithSim::cleanup() {
    root_.reset();
}

void TestUpdateWithSim::promptUpdateProgressAndTheNewVersion_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("updating");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("newVersion");
    QTest::newRow("en") << "en"
                        << "Version 1.5.0 is available" << QString::fromUtf8("Updating…")
                        << "Version 1.5.0 is installed. Reopen the app to use the new interface."
                        << "Version 1.5.0 (317)";
    QTest::newRow("vi") << "vi" << QString::fromUtf8("Đã có bản 1.5.0")
                        << QString::fromUtf8("Đang cập nhật…")
                        << QString::fromUtf8(
                               "Đã cài xong bản 1.5.0. Hãy mở lại ứng dụng để dùng giao diện mới.")
                        << QString::fromUtf8("Phiên bản 1.5.0 (317)");
}

void TestUpdateWithSim::promptUpdateProgressAndTheNewVersion() {
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, updating);
    QFETCH(QString, installed);
    QFETCH(QString, newVersion);
    std::vector<state::Override> overrides{proctyl::hostCliPathProvider.overrideWithValue(simTool)};
    for (auto& override : testing_support::languageOverrides(language))
        overrides.push_back(std::move(override));
    testing_support::QmlViewFixture page(std::move(overrides),
                                         std::make_shared<state::QtScheduler>());
    QVERIFY(page.show("UpdateDemoPage.qml", {720, 480}));
    QQuickWindow& window = page.view();

    // The prompt opens by itself once the status and the check have been read.
    QTRY_VERIFY_WITH_TIMEOUT(page.visibleItem("update-dialog-confirm"), 10000);
    QCOMPARE(page.visibleItem("update-dialog-title")->property("text").toString(), title);
    QCOMPARE(page.visibleItem("update-version")->property("text").toString(),
             language == u"vi" ? QString::fromUtf8("Phiên bản 1.4.2 (317)")
                               : QStringLiteral("Version 1.4.2 (317)"));
    save(window, "update-prompt-" + language);

    QVERIFY(page.click("update-dialog-confirm"));
    QTRY_VERIFY(page.visibleItem("update-progress"));
    auto* state = page.visibleItem("update-section")->findChild<proctyl::UpdateSectionState*>();
    QVERIFY(state);
    update_testing::ProgressLine line(state);
    QCOMPARE(line.shown, QStringList{updating});

    // A tick of the progress timer catches a step of the running tool.
    QTRY_VERIFY_WITH_TIMEOUT(line.shown.size() >= 2, 6000);
    save(window, "update-progress-" + language);

    QTRY_COMPARE_WITH_TIMEOUT(state->blockText(), installed, 15000);
    QVERIFY(page.visibleItem("update-reopen"));
    save(window, "update-installed-" + language);
    // The status is read again and reports the new version.
    QTRY_COMPARE_WITH_TIMEOUT(page.visibleItem("update-version")->property("text").toString(),
                              newVersion, 10000);

    QFile calls(root_->filePath("calls.jsonl"));
    QVERIFY(calls.open(QIODevice::ReadOnly));
    const QByteArray record = calls.readAll();
    QVERIFY(
        record.contains(QStringLiteral("[\"--lang\",\"%1\",\"update\"]").arg(language).toUtf8()));
}

QTEST_MAIN(TestUpdateWithSim)
