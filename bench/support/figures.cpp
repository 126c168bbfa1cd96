/*
 * Reduces repeated measurements to a median with its spread and prints a product's figure beside
 * its baseline's on one line of stdout. Both reportRatio forms share printRatio for the start of
 * the line and differ in how they end it.
 */
#include "figures.h"

#include <QTextStream>
#include <algorithm>

namespace bench {

// Takes a copy, so sorting leaves the caller's order alone. No values give all zeros with count 0;
// 1, 2, 3, 10 give middle = 2 and the median (2 + 3) / 2 = 2.5.
Summary summarize(std::vector<double> values) {
    Summary summary;
    summary.count = static_cast<int>(values.size());
    if (values.empty())
        return summary;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    summary.median = values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    summary.min = values.front();
    summary.max = values.back();
    return summary;
}

QString describe(const Summary& summary, const QString& unit) {
    return QStringLiteral("%1 %2 (%3–%4, n=%5)")
        .arg(summary.median, 0, 'f', 2)
        .arg(unit)
        .arg(summary.min, 0, 'f', 2)
        .arg(summary.max, 0, 'f', 2)
        .arg(summary.count);
}

namespace {

void printRatio(QTextStream& out, const QString& figure, const Summary& product,
                const QString& baselineName, const Summary& baseline, const QString& unit) {
    // A baseline median of 0 prints the ratio 0.000 instead of dividing by zero.
    const double ratio = baseline.median > 0 ? product.median / baseline.median : 0;
    out << figure << ": panel " << describe(product, unit) << " | " << baselineName << ' '
        << describe(baseline, unit) << " | ratio " << QString::number(ratio, 'f', 3);
}

}  // namespace

// The caller decides `met`; it is only printed and handed back, so it can set the exit code.
bool reportRatio(const QString& figure, const Summary& product, const QString& baselineName,
                 const Summary& baseline, const QString& unit, const QString& goal, bool met) {
    QTextStream out(stdout);
    printRatio(out, figure, product, baselineName, baseline, unit);
    out << " | goal " << goal << ": " << (met ? "met" : "MISSED") << Qt::endl;
    return met;
}

void reportRatio(const QString& figure, const Summary& product, const QString& baselineName,
                 const Summary& baseline, const QString& unit) {
    QTextStream out(stdout);
    printRatio(out, figure, product, baselineName, baseline, unit);
    out << " | no goal" << Qt::endl;
}

}  // namespace bench
