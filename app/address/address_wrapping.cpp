/*
 * Adds invisible wrapping marks to an address for display and strips them again for copying. Both
 * directions share the two constants, so a mark added in one must also be removed in the other.
 */
#include "address_wrapping.h"

namespace proctyl {

namespace {
// A place to break, and (after the port's ":") a place where the line must not break.
constexpr char16_t kBreak = u'\u200B';
constexpr char16_t kJoin = u'\u2060';
}  // namespace

QString withAddressBreaks(const QString& address) {
    QString shown;
    shown.reserve(address.size() + 8);
    bool inBrackets = false;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        // Past the end this is a null QChar, so a final ":" or "/" gets no mark.
        const QChar next = i + 1 < address.size() ? address.at(i + 1) : QChar();
        if (c == u'[')
            inBrackets = true;
        if (c == u']')
            inBrackets = false;
        if (c == u':' && !inBrackets && next.isDigit() && !shown.isEmpty())
            shown += kBreak;
        const bool port = c == u':' && !inBrackets && next.isDigit() && !shown.isEmpty();
        shown += c;
        if (port)
            shown += kJoin;
        if (c == u'/' && next != u'/' && !next.isNull())
            shown += kBreak;
    }
    return shown;
}

QString withoutAddressBreaks(const QString& text) {
    QString plain = text;
    plain.remove(kBreak);
    plain.remove(kJoin);
    return plain;
}

}  // namespace proctyl
