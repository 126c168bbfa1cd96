#pragma once

#include <QString>

namespace proctyl {

// The outcome of one run of the host tool.
struct CliResult {
    int exitCode = 0;
    QString stdoutText;
    QString stderrText;
};

}  // namespace proctyl
