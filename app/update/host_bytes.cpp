#include "host_bytes.h"

#include <cmath>

namespace proctyl {

namespace {
constexpr qint64 mebibyte = qint64(1) << 20;
constexpr qint64 gibibyte = qint64(1) << 30;
}  // namespace

QString hostBytes(qint64 bytes, bool vietnamese) {
    if (bytes < gibibyte) {
        // std::llround rounds halves away from zero; below 2^30 the quotient is exact.
        return QString::number(std::llround(double(bytes) / double(mebibyte))) +
               QStringLiteral(" MB");
    }
    QString figure = QString::number(double(bytes) / double(gibibyte), 'f', 1);
    if (vietnamese)
        figure.replace(QLatin1Char('.'), QLatin1Char(','));
    return figure + QStringLiteral(" GB");
}

}  // namespace proctyl
