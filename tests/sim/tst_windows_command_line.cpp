/*
 * Feeds command lines to `splitWindowsCommandLine` and compares the resulting argument lists. Each
 * row pairs a raw line with its expected arguments, both written as C++ literals, so every
 * backslash and quote of the real text is escaped once more.
 */
#include <QTest>

#include "windows_command_line.h"

class TestWindowsCommandLine : public QObject {
    Q_OBJECT

private slots:
    void splits_data();
    void splits();
};

void TestWindowsCommandLine::splits_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("args");

    // Blanks
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("only blanks") << " \t  " << QStringList{};
    QTest::newRow("space and tab separate") << "a b\tc  \t d" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("leading and trailing blanks") << "  a  " << QStringList{"a"};
    QTest::newRow("a line break is no separator") << "a\nb" << QStringList{"a\nb"};
    QTest::newRow("tab inside quotes") << "\"a\tb\"" << QStringList{"a\tb"};

    // Quotes
    QTest::newRow("quoted space") << "\"a b\" c" << QStringList{"a b", "c"};
    // Quotes make an argument even with nothing between them, unlike blanks alone.
    QTest::newRow("empty quoted pair") << "\"\"" << QStringList{""};
    QTest::newRow("empty argument between others") << "a \"\" b" << QStringList{"a", "", "b"};
    QTest::newRow("quotes inside a word") << "a\"b c\"d" << QStringList{"ab cd"};
    QTest::newRow("unterminated quote runs to the end") << "\"a b" << QStringList{"a b"};
    QTest::newRow("doubled quote inside quotes") << "\"a\"\"b\"" << QStringList{"a\"b"};
    // The pair yields one quote and the quoted part goes on, so the space before `c` doesn't
    // split.
    QTest::newRow("doubled quote keeps quoting") << "\"a\"\"b c\"" << QStringList{"a\"b c"};
    // The first quote opens, the middle two give one literal quote, the last closes.
    QTest::newRow("four quotes") << "\"\"\"\"" << QStringList{"\""};
    QTest::newRow("doubled quote outside quotes is empty") << "a\"\"b" << QStringList{"ab"};

    // Backslashes
    QTest::newRow("backslashes not before a quote")
        << "C:\\a\\\\b\\" << QStringList{"C:\\a\\\\b\\"};
    QTest::newRow("one backslash, literal quote") << "\\\"" << QStringList{"\""};
    // Before a quote, backslashes count in pairs: of three, two become one and the third makes the
    // quote literal.
    QTest::newRow("a\\\\\\\"b: three backslashes and a quote")
        << "a\\\\\\\"b" << QStringList{"a\\\"b"};
    QTest::newRow("quoted a\\\\\\\"b") << "\"a\\\\\\\"b\"" << QStringList{"a\\\"b"};
    QTest::newRow("two backslashes, the quote toggles") << "a\\\\\"b c\"" << QStringList{"a\\b c"};
    QTest::newRow("trailing backslash inside quotes, doubled")
        << "\"C:\\my dir\\\\\"" << QStringList{"C:\\my dir\\"};
    // Four backslashes become two and the quote still closes, so `next` is an argument of its own.
    QTest::newRow("trailing backslashes inside quotes, doubled, then more")
        << "\"C:\\my dir\\\\\\\\\" next" << QStringList{"C:\\my dir\\\\", "next"};
    QTest::newRow("undoubled trailing backslash swallows the closing quote")
        << "\"C:\\my dir\\\" next" << QStringList{"C:\\my dir\" next"};
    QTest::newRow("escaped quotes inside quotes")
        << "\"say \\\"hi\\\"\"" << QStringList{"say \"hi\""};
    // Two backslashes become one, then the doubled quote gives a literal quote and quoting
    // continues up to the last one.
    QTest::newRow("two backslashes before a doubled quote inside quotes")
        << "\"a\\\\\"\"b\"" << QStringList{"a\\\"b"};

    // Text
    QTest::newRow("non-ASCII") << "\"Phòng thi\" Đề_1 ’" << QStringList{"Phòng thi", "Đề_1", "’"};
    QTest::newRow("single quotes are plain") << "'a b'" << QStringList{"'a", "b'"};
}

void TestWindowsCommandLine::splits() {
    QFETCH(QString, line);
    QFETCH(QStringList, args);
    // Comparing whole lists also catches a lost empty argument or a wrong order.
    QCOMPARE(splitWindowsCommandLine(line), args);
}

QTEST_APPLESS_MAIN(TestWindowsCommandLine)
#include "tst_windows_command_line.moc"
