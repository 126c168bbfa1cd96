/*
 * Checks how command lines are quoted for Windows and PowerShell, how tool and status file paths
 * are derived, and how a program is looked up on a search path. Each _data slot fills a table, and
 * Qt Test runs the slot of the same name once per row, where QFETCH reads the columns by name and
 * type. The path style is an argument, so Windows and POSIX rows run on the same machine. Only the
 * search path test creates files and changes the process's current folder, which it puts back.
 */
#include "tst_cli_paths.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "app/host_cli/cli_paths.h"
#include "app/host_cli/powershell_path.h"
#include "app/host_cli/windows_quoting.h"

using proctyl::PathStyle;

// Qt Test carries column values as meta types, so the enum is declared as one at global scope,
// before its first use as a column.
Q_DECLARE_METATYPE(proctyl::PathStyle)

void TestCliPaths::windowsArgument_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("word") << "start"
                          << "start";
    QTest::newRow("option") << "--json"
                            << "--json";
    // The single quote is doubled only afterwards, for PowerShell.
    QTest::newRow("single quote") << "it's"
                                  << "it's";
    // Without the pair of quotes an empty argument would vanish from the command line and the ones
    // after it would move up.
    QTest::newRow("empty") << ""
                           << R"("")";
    QTest::newRow("space") << "a b"
                           << R"("a b")";
    QTest::newRow("quotes") << R"(say "hi")"
                            << R"("say \"hi\"")";
    // The last backslash is doubled because a single one would escape the closing quote that
    // follows it.
    QTest::newRow("trailing backslash") << R"(C:\my dir\)"
                                        << R"("C:\my dir\\")";
    // The inner quote alone forces quoting, with no space present. The one backslash before it
    // becomes two, and a third escapes the quote itself.
    QTest::newRow("backslash before quote") << R"(a\"b)"
                                            << R"("a\\\"b")";
    QTest::newRow("tab") << "a\tb"
                         << "\"a\tb\"";
    QTest::newRow("no-break space")
        << QString::fromUtf8("a\u00A0b") << QString::fromUtf8("\"a\u00A0b\"");
    // Backslashes not followed by a quote are literal even between quotes, so two stay two.
    QTest::newRow("backslashes inside") << R"(a\\b c)"
                                        << R"("a\\b c")";
    // No space, so no closing quote is added and the trailing backslash needs no doubling, unlike
    // in the "trailing backslash" row.
    QTest::newRow("plain backslashes") << R"(C:\dir\)"
                                       << R"(C:\dir\)";
    // A byte-order mark is a letter like any other and must survive the conversions.
    // (QString::fromUtf8 would drop a leading one, so the letter is put in directly.)
    const QString mark(QChar(0xFEFF));
    QTest::newRow("leading byte-order mark") << mark + "start" << mark + "start";
    QTest::newRow("byte-order mark and space") << mark + " a"
                                               << "\"" + mark + " a\"";
}

void TestCliPaths::windowsArgument() {
    QFETCH(QString, argument);
    QFETCH(QString, quoted);
    QCOMPARE(proctyl::windowsArgument(argument), quoted);
}

void TestCliPaths::elevatedCommand_data() {
    QTest::addColumn<QString>("toolPath");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    // The comparison is on the whole script text. -PassThru hands back the process object, -Wait
    // lets it finish, and its exit code becomes that of the script. When no process object came
    // back, the script exits with 1.
    QTest::newRow("stop")
        << R"(C:\Apps\Exam\server\bin\talvir-proctyl.exe)" << QStringList{"--lang", "en", "stop"}
        << R"($p = Start-Process -FilePath 'C:\Apps\Exam\server\bin\talvir-proctyl.exe' -ArgumentList '--lang','en','stop' -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode)";
    // The path holds a space yet gets no double quotes: -FilePath takes a single name, while the
    // entries of -ArgumentList are joined by spaces into a command line. Only the apostrophe is
    // doubled, as the path stands in a single-quoted PowerShell string.
    QTest::newRow("quote in path")
        << R"(C:\Teachers' Room\server\bin\talvir-proctyl.exe)"
        << QStringList{"--lang", "vi", "update"}
        << R"($p = Start-Process -FilePath 'C:\Teachers'' Room\server\bin\talvir-proctyl.exe' -ArgumentList '--lang','vi','update' -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode)";
    // The typographic apostrophe ends a PowerShell string too, so it is doubled like the plain one.
    QTest::newRow("typographic apostrophe in path")
        << QString::fromUtf8(R"(C:\Teacher’s Room\t.exe)") << QStringList{"stop"}
        << QString::fromUtf8(
               R"($p = Start-Process -FilePath 'C:\Teacher’’s Room\t.exe' -ArgumentList 'stop' -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode)");
    // Two layers, applied in this order: the Windows quoting gives "it's a \"b\"", then the
    // apostrophe is doubled for the PowerShell string around it.
    QTest::newRow("argument quoted for both")
        << R"(C:\t.exe)" << QStringList{"it's a \"b\""}
        << R"($p = Start-Process -FilePath 'C:\t.exe' -ArgumentList '"it''s a \"b\""' -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode)";
}

void TestCliPaths::elevatedCommand() {
    QFETCH(QString, toolPath);
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QCOMPARE(proctyl::elevatedCommand(toolPath, arguments), command);
}

void TestCliPaths::cliPath_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("tool");
    QTest::newRow("windows") << PathStyle::Windows << R"(C:\Apps\Exam\proctyl_host.exe)"
                             << R"(C:\Apps\Exam\server\bin\talvir-proctyl.exe)";
    // The folder is kept as it was given, and only the appended part uses backslashes.
    QTest::newRow("windows forward slashes")
        << PathStyle::Windows << "C:/Apps/Exam/proctyl_host.exe"
        << R"(C:/Apps/Exam\server\bin\talvir-proctyl.exe)";
    QTest::newRow("windows share") << PathStyle::Windows << R"(\\srv\share\proctyl_host.exe)"
                                   << R"(\\srv\share\server\bin\talvir-proctyl.exe)";
    // The .exe suffix stays under the POSIX style too; only the separators differ.
    QTest::newRow("posix") << PathStyle::Posix << "/opt/exam/proctyl_host"
                           << "/opt/exam/server/bin/talvir-proctyl.exe";
    // On Linux a backslash is an ordinary letter of a file name.
    QTest::newRow("posix backslash") << PathStyle::Posix << R"(/opt/a\b/proctyl_host)"
                                     << R"(/opt/a\b/server/bin/talvir-proctyl.exe)";
}

void TestCliPaths::cliPath() {
    QFETCH(PathStyle, style);
    QFETCH(QString, executable);
    QFETCH(QString, tool);
    QCOMPARE(proctyl::cliPathFor(executable, style), tool);
}

void TestCliPaths::updateStatusPath_data() {
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("logDir");
    QTest::addColumn<QString>("file");
    // The file goes beside the log folder, not into it: the last component, logs, is replaced by
    // the file name.
    QTest::newRow("windows") << PathStyle::Windows << R"(C:\ProgramData\Exam\logs)"
                             << R"(C:\ProgramData\Exam\update-status.json)";
    QTest::newRow("windows trailing backslash")
        << PathStyle::Windows << R"(C:\ProgramData\Exam\logs\)"
        << R"(C:\ProgramData\Exam\update-status.json)";
    // Runs of separators count as one, both after logs and before it. Dropping just one at the end
    // would leave an empty last component.
    QTest::newRow("windows doubled separators")
        << PathStyle::Windows << R"(C:\ProgramData\Exam\\logs\\)"
        << R"(C:\ProgramData\Exam\update-status.json)";
    // The backslash after the drive must survive here: C:update-status.json would mean the current
    // folder of drive C.
    QTest::newRow("windows drive root") << PathStyle::Windows << R"(C:\logs)"
                                        << R"(C:\update-status.json)";
    QTest::newRow("posix") << PathStyle::Posix << "/var/lib/exam/logs"
                           << "/var/lib/exam/update-status.json";
    QTest::newRow("posix trailing slash") << PathStyle::Posix << "/var/lib/exam/logs/"
                                          << "/var/lib/exam/update-status.json";
    // The parent is the root itself, so its slash has to stay or the result would be a relative
    // name.
    QTest::newRow("posix root") << PathStyle::Posix << "/logs"
                                << "/update-status.json";
    // No progress file ("" below) without a local log folder named from its root: never one in
    // the current folder, on another machine, in a device's or a pipe's name.
    QTest::newRow("windows empty") << PathStyle::Windows << ""
                                   << "";
    QTest::newRow("windows relative") << PathStyle::Windows << "logs"
                                      << "";
    QTest::newRow("windows from the current drive's root") << PathStyle::Windows << R"(\Exam\logs)"
                                                           << "";
    // A drive without a backslash after the colon means that drive's current folder, so this is
    // not a path from the root.
    QTest::newRow("windows relative to a drive") << PathStyle::Windows << R"(C:Exam\logs)"
                                                 << "";
    QTest::newRow("windows share") << PathStyle::Windows << R"(\\server\share\logs)"
                                   << "";
    QTest::newRow("windows share, forward slashes") << PathStyle::Windows << "//server/share/logs"
                                                    << "";
    QTest::newRow("windows pipe") << PathStyle::Windows << R"(\\.\pipe\exam\logs)"
                                  << "";
    QTest::newRow("windows device path") << PathStyle::Windows << R"(\\?\C:\Exam\logs)"
                                         << "";
    // Ä is a letter in Unicode but cannot name a drive, so a general letter test is not enough
    // here.
    QTest::newRow("windows drive of another alphabet")
        << PathStyle::Windows << QString::fromUtf8("Ä:\\Exam\\logs") << "";
    // Code that reads a zero-terminated string would stop at C:\Exam, so the two readings of this
    // name would differ.
    QTest::newRow("windows zero inside")
        << PathStyle::Windows
        << QStringLiteral("C:\\Exam") + QChar(0) + QStringLiteral(R"(\\server\logs)") << "";
    QTest::newRow("posix empty") << PathStyle::Posix << ""
                                 << "";
    QTest::newRow("posix relative") << PathStyle::Posix << "exam/logs"
                                    << "";
    QTest::newRow("posix dot") << PathStyle::Posix << "./logs"
                               << "";
}

void TestCliPaths::updateStatusPath() {
    QFETCH(PathStyle, style);
    QFETCH(QString, logDir);
    QFETCH(QString, file);
    // A missing value becomes a null QString, which compares equal to the empty string in the rows
    // that expect no file.
    QCOMPARE(proctyl::updateStatusPathFor(logDir, style).value_or(QString()), file);
}

void TestCliPaths::powerShellInTheSystemFolder_data() {
    QTest::addColumn<QString>("systemFolder");
    QTest::addColumn<QString>("powerShell");
    QTest::newRow("System32") << R"(C:\Windows\system32)"
                              << R"(C:\Windows\system32\WindowsPowerShell\v1.0\powershell.exe)";
    // The separator already there is reused, not doubled.
    QTest::newRow("with a trailing backslash")
        << R"(D:\WINNT\System32\)"
        << R"(D:\WINNT\System32\WindowsPowerShell\v1.0\powershell.exe)";
    // No system folder known: nothing to start, never a name for the search path.
    QTest::newRow("none") << ""
                          << "";
}

void TestCliPaths::powerShellInTheSystemFolder() {
    QFETCH(QString, systemFolder);
    QFETCH(QString, powerShell);
    QCOMPARE(proctyl::powerShellInSystemFolder(systemFolder), powerShell);
}

// A relative folder of PATH ("." or an empty entry) names the current folder, where a student
// may have left a program of that name: it is passed over, and so are folders without the
// program or with a program that cannot be run.
void TestCliPaths::searchPathTakesAbsoluteFoldersOnly() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto makeProgram = [&root](const QString& folder, bool executable) {
        QVERIFY(QDir(root.path()).mkpath(folder));
        QFile program(root.filePath(folder + "/powershell"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        // Without the execute permission the file exists under the right name but must not count
        // as a match.
        QVERIFY(program.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner
                                                  : QFile::ReadOwner));
    };
    makeProgram("current", true);
    makeProgram("not-executable", false);
    makeProgram("stand-in", true);
    QVERIFY(QDir(root.path()).mkpath("empty"));
    // Declared after root, so it is destroyed first: the process leaves the temporary folder
    // before that folder is removed. It also runs when a check returns early.
    const auto back = qScopeGuard([before = QDir::currentPath()] { QDir::setCurrent(before); });
    // This folder holds a runnable powershell, so "." and the empty entry would match if relative
    // entries were followed.
    QVERIFY(QDir::setCurrent(root.filePath("current")));

    const QString searchPath = QStringList{".",
                                           "",
                                           "current",
                                           root.filePath("empty"),
                                           root.filePath("not-executable"),
                                           root.filePath("stand-in"),
                                           root.filePath("current")}
                                   .join(u':');
    QCOMPARE(proctyl::findOnAbsoluteSearchPath("powershell", searchPath, u':'),
             root.filePath("stand-in/powershell"));
    // Splits into ".", an empty entry and "current", all relative, so nothing is found although
    // the current folder holds the program.
    QCOMPARE(proctyl::findOnAbsoluteSearchPath("powershell", ".::current", u':'), QString());
}

// Runs on a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TestCliPaths)
