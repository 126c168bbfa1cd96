/*
 * Checks that three list models update their rows in place when they are given new content. Each
 * test fills a model, then attaches a ChangeLog, then fills the model again and compares the
 * logged signals, in order, with the row's expectation. It also compares the final texts, so a
 * model that signals correctly but stores the wrong data still fails. A QAbstractItemModelTester
 * is attached to the model throughout and checks that its signals and its row count agree.
 */
#include "tst_list_models.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include "app/address/address_list.h"
#include "app/l10n/host_l10n.h"
#include "app/panel/footer_link_list.h"
#include "app/panel/machine_check_list.h"
#include "support/language_overrides.h"

using proctyl::HostCheck;
using proctyl::HostStatus;

namespace {

// What a model told its views, one line per signal: "changed 1-1", "inserted 4-4", "removed 2-3",
// "reset".
class ChangeLog {
public:
    // The lambdas hold this object's address and the connections have no context object to end
    // them. The log must therefore not be copied or moved, and must live as long as the model
    // still sends signals.
    explicit ChangeLog(QAbstractItemModel& model) {
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& from, const QModelIndex& to) {
                             lines << QStringLiteral("changed %1-%2").arg(from.row()).arg(to.row());
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                         [this](const QModelIndex&, int from, int to) {
                             lines << QStringLiteral("inserted %1-%2").arg(from).arg(to);
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved,
                         [this](const QModelIndex&, int from, int to) {
                             lines << QStringLiteral("removed %1-%2").arg(from).arg(to);
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset,
                         [this] { lines << QStringLiteral("reset"); });
    }
    QStringList lines;
};

// Only the title is set, so two checks built here can differ in nothing else and a "changed" line
// can be put down to the title alone.
QList<HostCheck> checksTitled(const QStringList& titles) {
    QList<HostCheck> checks;
    for (const QString& title : titles) {
        HostCheck check;
        check.title = title;
        checks << check;
    }
    return checks;
}

// Finds the role's number by its name, as a QML delegate would address it. A name the model does
// not have gives key 0, which is Qt::DisplayRole, so a misspelt role shows up as wrong values and
// not as an error.
QStringList column(const QAbstractItemModel& model, const QByteArray& role) {
    const int key = model.roleNames().key(role);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), key).toString();
    return values;
}

// The three flags are set together because the footer test needs a server that answers; its rows
// then vary the log folder or clear one flag.
HostStatus answering(const QString& logDir) {
    HostStatus status;
    status.installed = status.running = status.responding = true;
    status.logDir = logDir;
    return status;
}

}  // namespace

// Lets a test column hold a HostStatus and QFETCH read it back. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(HostStatus)

// A row that stays where it is keeps its delegate: only a changed value is reported, and rows
// come and go at the end. A model reset would make every delegate anew.
void TestListModels::checkRowsChangeInPlace_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("the same results")
        << QStringList{"Port", "Sleep"} << QStringList{"Port", "Sleep"} << QStringList{};
    QTest::newRow("one text changes")
        << QStringList{"Port", "Sleep"} << QStringList{"Port", "Sleep now"}
        << QStringList{"changed 1-1"};
    // Neighbouring new rows come as one signal: one row grows to three, so rows 1 and 2 are told
    // as "inserted 1-2".
    QTest::newRow("a check more") << QStringList{"Port"} << QStringList{"Port", "Sleep", "Edition"}
                                  << QStringList{"inserted 1-2"};
    // The surplus rows go first and the values are compared after that: three rows shrink to one,
    // then row 0 turns from "Port" to "Disk".
    QTest::newRow("checks fewer, one changed")
        << QStringList{"Port", "Sleep", "Edition"} << QStringList{"Disk"}
        << QStringList{"removed 1-2", "changed 0-0"};
    QTest::newRow("none left") << QStringList{"Port", "Sleep"} << QStringList{}
                               << QStringList{"removed 0-1"};
}

void TestListModels::checkRowsChangeInPlace() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, changes);
    proctyl::MachineCheckList checks;
    QAbstractItemModelTester tester(&checks,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    checks.replaceRows(checksTitled(before));
    // Attached only after the first fill, so that the rows inserted by it are not in the log.
    ChangeLog log(checks);
    checks.replaceRows(checksTitled(after));
    QCOMPARE(log.lines, changes);
    QCOMPARE(column(checks, "title"), after);
}

void TestListModels::footerLinksChangeInPlace_data() {
    QTest::addColumn<HostStatus>("status");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("labels");
    const HostStatus withLogs = answering("/var/log/exam");
    QTest::newRow("a refresh with the same status")
        << withLogs << "en" << QStringList{}
        << QStringList{"User guide", QString::fromUtf8("Tiếng Việt"), "talvir.example.com",
                       "support@talvir.example.com", "Open log folder"};
    // All five rows are reported, also rows 2 and 3, whose labels read the same in both languages.
    QTest::newRow("the other language")
        << withLogs << "vi"
        << QStringList{"changed 0-0", "changed 1-1", "changed 2-2", "changed 3-3", "changed 4-4"}
        << QStringList{QString::fromUtf8("Hướng dẫn sử dụng"),
                       testing_support::offeredLanguageName("vi"), "talvir.example.com",
                       "support@talvir.example.com", QString::fromUtf8("Mở thư mục nhật ký")};
    // An empty log folder drops the last link, row 4, and leaves the four before it unreported.
    QTest::newRow("no log folder any more")
        << answering("") << "en" << QStringList{"removed 4-4"}
        << QStringList{"User guide", QString::fromUtf8("Tiếng Việt"), "talvir.example.com",
                       "support@talvir.example.com"};
    HostStatus notResponding = withLogs;
    notResponding.responding = false;
    // The labels equal those of the first row of this table, so the one reported change, in row 0,
    // comes from something other than the label.
    QTest::newRow("the guide moves to the web site")
        << notResponding << "en" << QStringList{"changed 0-0"}
        << QStringList{"User guide", QString::fromUtf8("Tiếng Việt"), "talvir.example.com",
                       "support@talvir.example.com", "Open log folder"};
}

void TestListModels::footerLinksChangeInPlace() {
    QFETCH(HostStatus, status);
    QFETCH(QString, language);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, labels);
    proctyl::FooterLinkList links;
    QAbstractItemModelTester tester(&links, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Every data row starts from the same state, English with a log folder, so the expected
    // changes are always counted from five links.
    links.show(answering("/var/log/exam"), *proctyl::lookupHostL10n("en"));
    ChangeLog log(links);
    links.show(status, *proctyl::lookupHostL10n(language));
    QCOMPARE(log.lines, changes);
    QCOMPARE(column(links, "label"), labels);
    QCOMPARE(column(links, "key").first(), QStringLiteral("footer-guide"));
}

void TestListModels::addressRowsChangeInPlace_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QList<bool>>("emptiness");  // each change of `empty`, in order
    const QString a = QStringLiteral("http://192.168.1.20:8080/");
    const QString b = QStringLiteral("http://10.0.0.7:8080/");
    QTest::newRow("a refresh with the same addresses")
        << QStringList{a, b} << QStringList{a, b} << QStringList{} << QList<bool>{};
    QTest::newRow("one more") << QStringList{a} << QStringList{a, b} << QStringList{"inserted 1-1"}
                              << QList<bool>{};
    // Rows are compared by position, not by address: when a goes and b stays, the last row is
    // removed and row 0 then changes from a to b.
    QTest::newRow("another first") << QStringList{a, b} << QStringList{b}
                                   << QStringList{"removed 1-1", "changed 0-0"} << QList<bool>{};
    QTest::newRow("the first address")
        << QStringList{} << QStringList{a} << QStringList{"inserted 0-0"} << QList<bool>{false};
    QTest::newRow("none left") << QStringList{a, b} << QStringList{} << QStringList{"removed 0-1"}
                               << QList<bool>{true};
}

void TestListModels::addressRowsChangeInPlace() {
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QStringList, changes);
    QFETCH(QList<bool>, emptiness);
    proctyl::AddressList addresses;
    QAbstractItemModelTester tester(&addresses,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    addresses.show(before);
    ChangeLog log(addresses);
    QList<bool> emptied;
    // Records what empty() answers at the moment of the signal, so the value must already be the
    // new one when the signal is sent. Connected after the first fill, it sees only the second.
    QObject::connect(&addresses, &proctyl::AddressList::emptyChanged,
                     [&] { emptied << addresses.empty(); });
    addresses.show(after);
    QCOMPARE(log.lines, changes);
    QCOMPARE(emptied, emptiness);
    QCOMPARE(column(addresses, "address"), after);
}

QTEST_GUILESS_MAIN(TestListModels)
