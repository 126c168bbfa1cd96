/*
 * Reads the elevated start command from left to right, alternating fixed text and single-quoted
 * strings, and stops at the first mismatch. The reader carries the position and the first error
 * between the steps. Empty values are looked for only after the whole text has matched, so a
 * malformed text gets the refusal and a well-formed one with an empty string gets the parameter
 * message.
 */
#include "elevated_start.h"

namespace {

// PowerShell takes the typographic single quotes for the ASCII one, in strings too: a path
// with a curly apostrophe that is not doubled ends the string early, as it would on Windows.
bool isSingleQuote(QChar c) {
    return c == u'\'' || c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x201A) ||
           c == QChar(0x201B);
}

// A cursor over the text that moves only past what has matched. It keeps a reference, so the text
// must outlive it.
class Reader {
public:
    explicit Reader(const QString& text) : text_(text) {}

    // The match is exact, case and spacing included. On a mismatch the position stays, so the
    // error shows where the expected text should have begun.
    bool literal(QStringView expected) {
        if (!QStringView(text_).mid(pos_).startsWith(expected)) {
            fail(QStringLiteral("expected \"%1\"").arg(expected));
            return false;
        }
        pos_ += expected.size();
        return true;
    }

    bool peek(QChar c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool atEnd() const { return pos_ == text_.size(); }

    // A single-quoted string: two quotes stand for one, nothing else is special.
    std::optional<QString> singleQuoted() {
        if (pos_ >= text_.size() || !isSingleQuote(text_[pos_])) {
            fail(QStringLiteral("expected a single-quoted string"));
            return std::nullopt;
        }
        QString value;
        for (qsizetype i = pos_ + 1; i < text_.size(); ++i) {
            if (!isSingleQuote(text_[i])) {
                value += text_[i];
            } else if (i + 1 < text_.size() && isSingleQuote(text_[i + 1])) {
                // Keeps the second quote of the pair and skips past it, so 'it''s' gives it's. The
                // two need not be the same character.
                value += text_[++i];
            } else {
                pos_ = i + 1;
                return value;
            }
        }
        // The position is still at the opening quote here, so the error points to the start of the
        // string.
        fail(QStringLiteral("the string has no closing quote"));
        return std::nullopt;
    }

    void fail(const QString& what) {
        // The first error wins; later calls leave it as it is.
        if (error_.isEmpty()) {
            error_ = QStringLiteral("%1 at offset %2: %3").arg(what).arg(pos_).arg(text_.mid(pos_));
        }
    }
    QString error() const { return error_; }

private:
    const QString& text_;
    qsizetype pos_ = 0;
    QString error_;
};

QString refused(const QString& why) {
    return QStringLiteral("powershell (stand-in): not the elevated start command: ") + why;
}

// Start-Process validates both parameters as not null or empty, every list element included.
QString emptyParameter(const char* name) {
    return QStringLiteral(
               "Start-Process : Cannot validate argument on parameter '%1'. The argument is null, "
               "empty, or an element of the argument collection contains a null value. Supply a "
               "collection that does not contain any null values and then try the command again.")
        .arg(QLatin1String(name));
}

}  // namespace

ElevatedStartParse parseElevatedStart(const QString& commandText) {
    Reader r(commandText);
    ElevatedStart start;
    if (!r.literal(u"$p = Start-Process -FilePath ")) {
        return {std::nullopt, refused(r.error())};
    }
    const std::optional<QString> path = r.singleQuoted();
    if (!path || !r.literal(u" -ArgumentList ")) {
        return {std::nullopt, refused(r.error())};
    }
    start.filePath = *path;
    // At least one argument is required. The peek ends the list without recording an error, and a
    // comma must be followed by another string, so a trailing comma is refused.
    do {
        const std::optional<QString> arg = r.singleQuoted();
        if (!arg) {
            return {std::nullopt, refused(r.error())};
        }
        start.argumentList.append(*arg);
    } while (r.peek(u',') && r.literal(u","));
    if (!r.literal(u" -Verb RunAs -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 "
                   u"}; exit $p.ExitCode")) {
        return {std::nullopt, refused(r.error())};
    }
    if (!r.atEnd()) {
        r.fail(QStringLiteral("expected the end of the command"));
        return {std::nullopt, refused(r.error())};
    }
    if (start.filePath.isEmpty()) {
        return {std::nullopt, emptyParameter("FilePath")};
    }
    // Qt treats a null and an empty QString as equal, so this finds an argument written as ''.
    if (start.argumentList.contains(QString())) {
        return {std::nullopt, emptyParameter("ArgumentList")};
    }
    return {start, {}};
}
