#include "tst_panel_decisions.h"

#include <QTest>
#include <stdexcept>

#include "app/panel/check_summary.h"
#include "app/panel/panel_layout.h"
#include "app/panel/status_card_view.h"

using proctyl::HostCheck;
using proctyl::HostStatus;
using proctyl::StatusCardView;
using proctyl::SummaryTone;

namespace {

enum class Root { Unknown, Missing, Exists };

HostStatus status(bool installed, bool running, bool responding, Root root = Root::Unknown) {
    HostStatus s;
    s.installed = installed;
    s.running = running;
    s.responding = responding;
    if (root != Root::Unknown) s.rootExists = root == Root::Exists;
    return s;
}

HostCheck check(const char* level) {
    HostCheck c;
    c.level = QString::fromLatin1(level);
    return c;
}

}  // namespace

Q_DECLARE_METATYPE(HostStatus)
Q_DECLARE_METATYPE(StatusCardView::Actions)
Q_DECLARE_METATYPE(StatusCardView::Icon)
Q_DECLARE_METATYPE(StatusCardView::Colour)
Q_DECLARE_METATYPE(SummaryTone)

void TestPanelDecisions::stacking_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("main");
    QTest::newRow("not installed") << status(false, true, true, Root::Missing) << false << false << false;
    QTest::newRow("running, not responding") << status(true, true, false, Root::Missing) << false << false << true;
    QTest::newRow("responding but not running") << status(true, false, true, Root::Missing) << false << false << true;
    QTest::newRow("answering, no administrator") << status(true, true, true, Root::Missing) << true << true << true;
    QTest::newRow("answering, administrator exists") << status(true, true, true, Root::Exists) << false << true << true;
    QTest::newRow("answering, not reported") << status(true, true, true) << false << true << true;
    QTest::newRow("stopped") << status(true, false, false) << false << false << true;
}

void TestPanelDecisions::stacking() {
    QFETCH(HostStatus, status);
    QFETCH(bool, setup);
    QFETCH(bool, address);
    QFETCH(bool, main);
    const auto layout = proctyl::panelLayoutFor(status);
    QCOMPARE(layout.setupCard, setup);
    QCOMPARE(layout.addressCard, address);
    QCOMPARE(layout.mainCard, main);
}

void TestPanelDecisions::statusCard_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<QString>("title");
    QTest::addColumn<StatusCardView::Icon>("icon");
    QTest::addColumn<StatusCardView::Colour>("colour");
    QTest::addColumn<StatusCardView::Actions>("actions");
    using V = StatusCardView;
    QTest::newRow("not installed though running") << status(false, true, true) << "statusNotInstalledTitle"
        << V::Icon::ExclamationInCircle << V::Colour::Error << V::Actions::None;
    QTest::newRow("running") << status(true, true, true) << "statusRunningTitle" << V::Icon::CheckInCircle
        << V::Colour::Primary << V::Actions::RestartAndMore;
    QTest::newRow("not responding") << status(true, true, false) << "statusNotRespondingTitle"
        << V::Icon::ExclamationInCircle << V::Colour::Error << V::Actions::RestartAndMore;
    QTest::newRow("responding but not running") << status(true, false, true) << "statusNotRunningTitle"
        << V::Icon::PauseInCircle << V::Colour::Outline << V::Actions::Start;
    QTest::newRow("stopped") << status(true, false, false) << "statusNotRunningTitle" << V::Icon::PauseInCircle
        << V::Colour::Outline << V::Actions::Start;
}

void TestPanelDecisions::statusCard() {
    QFETCH(HostStatus, status);
    QFETCH(QString, title);
    QFETCH(StatusCardView::Icon, icon);
    QFETCH(StatusCardView::Colour, colour);
    QFETCH(StatusCardView::Actions, actions);
    const auto view = proctyl::statusCardFor(status);
    QCOMPARE(QString::fromLatin1(view.titleKey), title);
    QCOMPARE(view.icon, icon);
    QCOMPARE(view.colour, colour);
    QCOMPARE(view.actions, actions);
    // The catalogue has the texts the card names, in both languages.
    QVERIFY(!proctyl::lookupHostL10n("vi")->text(view.titleKey).isEmpty());
    QVERIFY(!proctyl::lookupHostL10n("en")->text(view.adviceKey).isEmpty());
}

void TestPanelDecisions::checkSummary_data() {
    QTest::addColumn<int>("phase");  // 0 value, 1 loading, 2 failed, 3 loading after a failure
    QTest::addColumn<QList<HostCheck>>("checks");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("vietnamese");
    QTest::addColumn<SummaryTone>("tone");
    const QList<HostCheck> one{check("ok"), check("warn")};
    QTest::newRow("no checks") << 0 << QList<HostCheck>{} << "Ready" << "Đủ điều kiện" << SummaryTone::Success;
    QTest::newRow("only ok and info") << 0 << QList<HostCheck>{check("ok"), check("info"), check("other")}
        << "Ready" << "Đủ điều kiện" << SummaryTone::Success;
    QTest::newRow("one warning") << 0 << one << "1 warning" << "1 cảnh báo" << SummaryTone::Warning;
    QTest::newRow("three warnings") << 0 << QList<HostCheck>{check("warn"), check("warn"), check("warn")}
        << "3 warnings" << "3 cảnh báo" << SummaryTone::Warning;
    QTest::newRow("one failure and two warnings") << 0 << QList<HostCheck>{check("warn"), check("fail"), check("warn")}
        << "1 problems to fix" << "1 lỗi cần xử lý" << SummaryTone::Danger;
    QTest::newRow("twelve failures") << 0 << QList<HostCheck>(12, check("fail")) << "12 problems to fix"
        << "12 lỗi cần xử lý" << SummaryTone::Danger;
    QTest::newRow("letter case differs") << 0 << QList<HostCheck>{check("Warn"), check("FAIL")} << "Ready"
        << "Đủ điều kiện" << SummaryTone::Success;
    QTest::newRow("loading keeps old results") << 1 << one << "Checking…" << "Đang kiểm tra…" << SummaryTone::Neutral;
    QTest::newRow("failed") << 2 << one << "Could not check" << "Chưa kiểm tra được" << SummaryTone::Warning;
    QTest::newRow("loading after a failure") << 3 << one << "Checking…" << "Đang kiểm tra…" << SummaryTone::Neutral;
}

void TestPanelDecisions::checkSummary() {
    QFETCH(int, phase);
    QFETCH(QList<HostCheck>, checks);
    QFETCH(QString, english);
    QFETCH(QString, vietnamese);
    QFETCH(SummaryTone, tone);
    state::AsyncValue<QList<HostCheck>> value = state::AsyncValue<QList<HostCheck>>().withValue(checks);
    if (phase == 1) value = value.asLoading();
    if (phase >= 2) value = value.withError(std::make_exception_ptr(std::runtime_error("tool failed")));
    if (phase == 3) value = value.asLoading();
    const auto en = proctyl::summarizeChecks(value, *proctyl::lookupHostL10n("en"));
    const auto vi = proctyl::summarizeChecks(value, *proctyl::lookupHostL10n("vi"));
    QCOMPARE(en.text, english);
    QCOMPARE(vi.text, vietnamese);
    QCOMPARE(en.tone, tone);
    QCOMPARE(vi.tone, tone);
}

QTEST_GUILESS_MAIN(TestPanelDecisions)
