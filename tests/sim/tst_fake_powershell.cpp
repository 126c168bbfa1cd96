/*
 * Checks the fake PowerShell program by sending it the elevated Start-Process command and looking
 * at what the started program received, printed and returned. The helpers build that command with
 * two layers of quoting, and powershell() runs it and waits through finish(). initTestCase() must
 * come first, as Qt Test ensures: it makes the copy of the echo program and the good command that
 * the other tests run or damage on purpose. The last test uses the simulated tool in place of the
 * echo program.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "sim_root.h"

namespace {

// The quoting the panel owes the command line: Windows argument quoting for the C runtime...
QString windowsArgument(const QString& arg) {
    const bool plain = !arg.isEmpty() && !arg.contains(u'"') &&
                       std::none_of(arg.begin(), arg.end(), [](QChar c) { return c.isSpace(); });
    if (plain) {
        return arg;
    }
    QString quoted = QStringLiteral("\"");
    // Backslashes are held back until the next character is known, because the C runtime reads
    // them as escapes only in front of a double quote.
    qsizetype backslashes = 0;
    for (QChar c : arg) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Before a double quote the held backslashes are doubled and one more escapes the quote:
        // a\"b has one, so 2 * 1 + 1 = 3 are written, giving "a\\\"b". Before other characters
        // they go out as they were.
        quoted += QString(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
        quoted += c;
        backslashes = 0;
    }
    return quoted + QString(2 * backslashes, u'\\') + u'"';
}

// ...then a PowerShell single-quoted string, every kind of single quote doubled.
QString powershellString(const QString& text) {
    QString quoted = QStringLiteral("'");
    for (QChar c : text) {
        quoted += c;
        // PowerShell accepts these typographic marks as single quotes too, so one left undoubled
        // would end the string early. With doubling, it's becomes 'it''s'.
        if (QStringView(u"'\u2018\u2019\u201A\u201B").contains(c)) {
            quoted += c;
        }
    }
    return quoted + u'\'';
}

// The order of the two layers matters. Start-Process joins the list elements with spaces and adds
// no quotes, so the C runtime quotes must already be inside each PowerShell string: the arguments
// "a b" and "c" become '"a b"','c'. The path is no part of that joined list and gets the
// PowerShell layer only.
QString elevatedCommand(const QString& path, const QStringList& args) {
    QStringList quoted;
    for (const QString& arg : args) {
        quoted.append(powershellString(windowsArgument(arg)));
    }
    // -PassThru returns the process object and -Wait makes its exit code ready to read. When
    // nothing was started, $p is null and the command ends with 1. Both values go into one arg()
    // call, which replaces in a single pass, so a %1 or %2 inside a path or argument stays as it
    // is.
    return QStringLiteral(
               "$p = Start-Process -FilePath %1 -ArgumentList %2 -Verb RunAs "
               "-WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit "
               "$p.ExitCode")
        .arg(powershellString(path), quoted.join(u','));
}

}  // namespace

class TestFakePowershell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void argumentsReachTheProgram_data();
    void argumentsReachTheProgram();
    void exitCodePassesOn();
    void malformedCommandIsRefused_data();
    void malformedCommandIsRefused();
    void cancelAtThePrompt();
    void missingProgram();
    void logsWhatItReceived();
    void runsTheToolElevated();

private:
    ToolRun powershell(const QStringList& args, QProcessEnvironment env = {});
    QStringList good() const { return {"-NoProfile", "-Command", goodCommand_}; }

    // One folder serves all tests of this class, so files written by one are still there for the
    // next.
    SimRoot folder_;
    QString echoPath_;
    QString goodCommand_;
};

void TestFakePowershell::initTestCase() {
    // A path that needs every kind of care: a single quote, spaces, a non-ASCII letter.
    const QString bin = folder_.path("Teachers' Room/Phòng thi/bin");
    QVERIFY(QDir().mkpath(bin));
    echoPath_ = bin + "/echo args";
    QVERIFY(QFile::copy(echoArgsExe, echoPath_));
    // The copy has to be executable like its source.
    QVERIFY(QFile::setPermissions(echoPath_, QFile::permissions(echoArgsExe)));
    // The malformed rows search this text for pieces such as 'a','b', so a change to these
    // arguments has to be made there too.
    goodCommand_ = elevatedCommand(echoPath_, {"a", "b"});
}

ToolRun TestFakePowershell::powershell(const QStringList& args, QProcessEnvironment env) {
    // Leaving out env gives an empty one, which stands for the folder's usual environment.
    if (env.isEmpty()) {
        env = folder_.environment();
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(fakePowershellExe, args);
    return finish(process);
}

void TestFakePowershell::argumentsReachTheProgram_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("plain words") << QStringList{"--lang", "en", "status", "--json"};
    QTest::newRow("spaces") << QStringList{"a b", " lead", "trail ", "C:\\my dir\\"};
    QTest::newRow("double quotes") << QStringList{"say \"hi\"", "\"", "a\\\"b", "\"\""};
    QTest::newRow("backslashes") << QStringList{"\\", "\\\\", "a\\b\\", "\\\"\\", "x\\\\ y"};
    // Empty strings at both ends show that an argument is kept even where only a space would mark
    // its place.
    QTest::newRow("empty") << QStringList{"", "x", ""};
    QTest::newRow("single quotes") << QStringList{"it's", "''", "'"};
    QTest::newRow("typographic quotes") << QStringList{"it’s", "‘a’", "‚b‛"};
    QTest::newRow("tabs and line breaks") << QStringList{"a\tb", "line1\nline2"};
    QTest::newRow("non-ASCII") << QStringList{"Phòng thi số 3", "Đề_thi", "日本語"};
    // Nothing is expanded inside a PowerShell single-quoted string, so these must arrive letter
    // for letter.
    QTest::newRow("PowerShell signs are plain") << QStringList{"$p", "`n", "$(whoami)", "a;b"};
}

void TestFakePowershell::argumentsReachTheProgram() {
    QFETCH(QStringList, args);
    const ToolRun run = powershell({"-NoProfile", "-Command", elevatedCommand(echoPath_, args)});
    QCOMPARE(run.errText(), QString());
    QCOMPARE(run.exitCode, 0);
    const QJsonObject seen = run.json();
    QCOMPARE(seen.value("args").toVariant().toStringList(), args);
    // folder_.environment() removes this variable, so the "1" can only have been set on the way to
    // the program.
    QCOMPARE(seen.value("elevated").toString(), "1");
}

void TestFakePowershell::exitCodePassesOn() {
    QProcessEnvironment env = folder_.environment();
    // The echo program inherits this variable and ends with 42, which must come back through the
    // fake PowerShell.
    env.insert("ECHO_ARGS_EXIT", "42");
    QCOMPARE(powershell(good(), env).exitCode, 42);
}

void TestFakePowershell::malformedCommandIsRefused_data() {
    QTest::addColumn<QStringList>("args");
    const QString path = powershellString(echoPath_);
    // Each call changes a fresh copy of the good command. If the text to replace is not found, the
    // command stays good, exits with 0 and makes its row fail, so an outdated row does not pass
    // unnoticed.
    const auto replaced = [this](const QString& from, const QString& to) {
        QString text = goodCommand_;
        return QStringList{"-NoProfile", "-Command", text.replace(from, to)};
    };

    QTest::newRow("no -NoProfile") << QStringList{"-Command", goodCommand_};
    QTest::newRow("another option") << QStringList{"-NonInteractive", "-Command", goodCommand_};
    QTest::newRow("one argument too many") << (good() << "x");
    QTest::newRow("path in double quotes") << replaced(path, '"' + echoPath_ + '"');
    QTest::newRow("space after the comma") << replaced("'a','b'", "'a', 'b'");
    QTest::newRow("no argument list") << replaced("'a','b'", "");
    QTest::newRow("no -Wait") << replaced(" -Wait", "");
    QTest::newRow("exit code not passed on") << replaced("; exit $p.ExitCode", "");
    QTest::newRow("something after it") << replaced("ExitCode", "ExitCode; rm x");
    QTest::newRow("other letter case") << replaced("Start-Process", "start-process");
    QTest::newRow("string not closed") << replaced("'b'", "'b");
    QTest::newRow("single quote not doubled") << replaced("'b'", "'it's'");
    QTest::newRow("typographic quote not doubled") << replaced("'b'", "'it’s'");
    // Start-Process refuses an empty element, so an empty argument must arrive as "".
    QTest::newRow("empty argument") << replaced("'b'", "''");
    QTest::newRow("empty path") << replaced(path, "''");
}

void TestFakePowershell::malformedCommandIsRefused() {
    QFETCH(QStringList, args);
    const ToolRun run = powershell(args);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());  // the program did not run
    QVERIFY(!run.err.isEmpty());
}

void TestFakePowershell::cancelAtThePrompt() {
    QProcessEnvironment env = folder_.environment();
    env.insert("TALVIR_FAKE_POWERSHELL_REFUSE", "1");
    const ToolRun run = powershell(good(), env);
    // The command itself is good here, so the refusal comes from the variable alone. The echo
    // program prints JSON whenever it runs, so empty output means it was not started.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(run.errText().contains("The operation was canceled by the user."),
             qPrintable(run.errText()));
}

void TestFakePowershell::missingProgram() {
    const ToolRun run = powershell(
        {"-NoProfile", "-Command", elevatedCommand(folder_.path("no such program"), {"a"})});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errText().contains("cannot find the file"), qPrintable(run.errText()));
}

void TestFakePowershell::logsWhatItReceived() {
    QProcessEnvironment env = folder_.environment();
    env.insert("TALVIR_FAKE_POWERSHELL_LOG", folder_.path("powershell.log"));
    // Lacks -NoProfile and is refused, yet its arguments must be logged like those of a good
    // command.
    const QStringList malformed{"-Command", "Get-Date"};
    QCOMPARE(powershell(good(), env).exitCode, 0);
    QCOMPARE(powershell(malformed, env).exitCode, 1);

    const QList<QByteArray> lines = folder_.read("powershell.log").split('\n');
    QCOMPARE(lines.size(), 3);  // two lines and the end
    // Each line is a JSON array of the arguments without the program name, and the second run adds
    // to the log instead of replacing it.
    QCOMPARE(QJsonDocument::fromJson(lines[0]).array().toVariantList(), QVariant(good()).toList());
    QCOMPARE(QJsonDocument::fromJson(lines[1]).array().toVariantList(),
             QVariant(malformed).toList());
}

// Runs the same stop twice, directly and then through the fake PowerShell. The scenario refuses
// the first with 77 and lets the second through, which shows that both the elevated mark and the
// folder in TALVIR_SIM_ROOT reach the tool.
void TestFakePowershell::runsTheToolElevated() {
    const SimRoot root;
    root.write("scenario.json", R"({"stop": {"needsAdmin": true}})");
    const QStringList stop{"--lang", "vi", "stop"};

    const ToolRun plain = root.run(stop);
    QCOMPARE(plain.exitCode, 77);
    // The refused stop must leave the server running. This status is a run of the tool as well and
    // adds its own entry to the calls counted below.
    QCOMPARE(root.status().value("running"), true);

    QProcess process;
    process.setProcessEnvironment(root.environment());
    process.start(fakePowershellExe, {"-NoProfile", "-Command", elevatedCommand(simExe, stop)});
    const ToolRun elevated = finish(process);
    QCOMPARE(elevated.errText(), QString());
    QCOMPARE(elevated.exitCode, 0);
    QCOMPARE(root.status().value("running"), false);

    const QList<QJsonObject> calls = root.calls();
    QCOMPARE(calls.size(), 4);  // stop, status, elevated stop, status
    QCOMPARE(calls[0].value("args").toVariant().toStringList(), stop);
    QCOMPARE(calls[0].value("elevated"), false);
    QCOMPARE(calls[2].value("args").toVariant().toStringList(), stop);
    QCOMPARE(calls[2].value("elevated"), true);
}

QTEST_GUILESS_MAIN(TestFakePowershell)
#include "tst_fake_powershell.moc"
