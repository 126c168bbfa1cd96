#include "host_bytes.h"

#include <cmath>

#include "app/l10n/language_codes.h"

namespace proctyl {

namespace {
constexpr qint64 mebibyte = qint64(1) << 20;
constexpr qint64 gibibyte = qint64(1) << 30;
}  // namespace

QString hostBytes(qint64 bytes, const Language& language) {
    if (bytes < gibibyte) {
        // std::llround rounds halves away from zero; below 2^30 the quotient is exact.
        return QString::number(std::llround(double(bytes) / double(mebibyte))) + u' ' +
               toQString(language.megabytes);
    }
    QString figure = QString::number(double(bytes) / double(gibibyte), 'f', 1);
    figure.replace(QLatin1Char('.'), QLatin1Char(language.decimalMark));
    return figure + u' ' + toQString(language.gigabytes);
}

}  // namespace proctyl
