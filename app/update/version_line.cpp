/*
 * Fills one of two catalogue patterns, picked by whether the status has a build, with the version
 * text.
 */
#include "version_line.h"

namespace proctyl {

QString versionLine(const HostL10n& l10n, const HostStatus& status) {
    const QString version = status.version.value_or(status.cliVersion);
    if (status.build)
        return l10n.text("versionLineWithBuild").arg(version, *status.build);
    return l10n.text("versionLine").arg(version);
}

}  // namespace proctyl
