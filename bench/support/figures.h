#pragma once

#include <QString>
#include <vector>

namespace bench {

// The median and the spread of repeated measurements.
struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
    int count = 0;
};

Summary summarize(std::vector<double> values);

// "412.3 ms (398.1–430.2, n=10)"
QString describe(const Summary& summary, const QString& unit);

// Prints one figure of the product against its baseline, the ratio of the medians and whether
// `met` holds, and returns `met`.
bool reportRatio(const QString& figure, const Summary& product, const QString& baselineName,
                 const Summary& baseline, const QString& unit, const QString& goal, bool met);
// The same for a figure that is only read, with no goal to meet.
void reportRatio(const QString& figure, const Summary& product, const QString& baselineName,
                 const Summary& baseline, const QString& unit);

}  // namespace bench
