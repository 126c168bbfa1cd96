#include "tst_quoting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <optional>

#include "app/host_cli/windows_quoting.h"
#include "elevated_start.h"
#include "windows_command_line.h"

namespace {

constexpr int listCount = 100000;
constexpr quint32 seed = 20261222;

// The pieces arguments are made of. Quotes and backslashes come often and in runs, since their
// neighbours decide how they are read back.
const QStringList pieces = {
    // white space: the C runtime's blanks, and what QChar::isSpace counts besides
    QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("\n"), QStringLiteral("\r"),
    QStringLiteral("\v"), QString(QChar(0x00a0)), QString(QChar(0x3000)),
    // quotes and backslashes
    QStringLiteral("\""), QStringLiteral("\"\""), QStringLiteral("\\"), QStringLiteral("\\\\"),
    QStringLiteral("\\\\\\"), QStringLiteral("\\\""), QStringLiteral("'"), QStringLiteral("''"),
    QString(QChar(0x2018)), QString(QChar(0x2019)), QString(QChar(0x201a)), QString(QChar(0x201b)),
    // what PowerShell and cmd treat specially outside a string
    QStringLiteral("$p"), QStringLiteral("`"), QStringLiteral(","), QStringLiteral(";"),
    QStringLiteral("&"), QStringLiteral("|"), QStringLiteral("^"), QStringLiteral("%PATH%"),
    QStringLiteral("(exit 1)"),
    // plain text, paths and options
    QStringLiteral("a"), QStringLiteral("stop"), QStringLiteral("--lang"), QStringLiteral("vi"),
    QStringLiteral("C:"), QStringLiteral("Program Files"), QStringLiteral("x.exe"),
    // non-ASCII, one character outside the BMP (two UTF-16 units) among them
    QString::fromUtf8("é"), QString::fromUtf8("Phòng thi số"), QString::fromUtf8("中"),
    QString::fromUtf8("😀")};

QString randomText(QRandomGenerator& random, int minPieces, int maxPieces) {
    QString text;
    const int count = random.bounded(minPieces, maxPieces + 1);
    for (int i = 0; i < count; ++i) text += pieces[random.bounded(qsizetype(pieces.size()))];
    return text;
}

// One to eight arguments, about one in eight of them empty.
QStringList randomArguments(QRandomGenerator& random) {
    QStringList arguments;
    const int count = random.bounded(1, 9);
    for (int i = 0; i < count; ++i)
        arguments << (random.bounded(8) == 0 ? QString() : randomText(random, 1, 6));
    return arguments;
}

QString shown(const QStringList& list) {
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact));
}

// What comes back at the far side, or a reason why nothing does.
struct Back {
    std::optional<QString> toolPath;
    QStringList arguments;
    QString refused;
};

// The command line of the started program as its C runtime splits it.
Back throughTheCRuntime(const QString& toolPath, const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments) quoted << proctyl::windowsArgument(argument);
    return {toolPath, splitWindowsCommandLine(quoted.join(u' ')), {}};
}

// The PowerShell command of the elevated run, read by the stand-in as PowerShell would; then the
// argument list joined as Start-Process joins it and split by the C runtime.
Back throughPowerShell(const QString& toolPath, const QStringList& arguments) {
    const ElevatedStartParse parsed =
        parseElevatedStart(proctyl::elevatedCommand(toolPath, arguments));
    if (!parsed.start)
        return {std::nullopt, {}, parsed.error};
    return {
        parsed.start->filePath, splitWindowsCommandLine(parsed.start->argumentList.join(u' ')), {}};
}

using Route = std::function<Back(const QString&, const QStringList&)>;

}  // namespace

Q_DECLARE_METATYPE(Route)

void TestQuoting::roundTrip_data() {
    QTest::addColumn<Route>("route");
    QTest::newRow("windowsArgument, C runtime") << Route(throughTheCRuntime);
    QTest::newRow("elevated command, stand-in PowerShell, C runtime") << Route(throughPowerShell);
}

void TestQuoting::roundTrip() {
    QFETCH(Route, route);
    QRandomGenerator random(seed);
    for (int i = 0; i < listCount; ++i) {
        const QString toolPath = QStringLiteral("C:\\") + randomText(random, 1, 4) +
                                 QStringLiteral("\\talvir-proctyl.exe");
        const QStringList arguments = randomArguments(random);
        const Back back = route(toolPath, arguments);
        const QString where = QStringLiteral("list %1 of seed %2: %3 with tool %4")
                                  .arg(i)
                                  .arg(seed)
                                  .arg(shown(arguments), shown({toolPath}));
        QVERIFY2(back.toolPath,
                 qPrintable(where + QStringLiteral(" was refused: ") + back.refused));
        QVERIFY2(
            *back.toolPath == toolPath,
            qPrintable(where + QStringLiteral(" came back with tool ") + shown({*back.toolPath})));
        QVERIFY2(back.arguments == arguments,
                 qPrintable(where + QStringLiteral(" came back as ") + shown(back.arguments)));
    }
}

QTEST_GUILESS_MAIN(TestQuoting)
