#include "update_texts.h"

namespace proctyl {

QString describeUpdateStep(const HostL10n& l10n, const std::optional<QString>& step) {
    if (step == u"downloading")
        return l10n.text("progressDownloading");
    if (step == u"stopping")
        return l10n.text("progressStopping");
    if (step == u"installing")
        return l10n.text("progressInstalling");
    if (step == u"verifying")
        return l10n.text("progressVerifying");
    return l10n.text("progressUpdating");
}

std::optional<QString> describeUpdateEnd(const HostL10n& l10n,
                                         const std::optional<QString>& lastStep) {
    if (lastStep == u"done")
        return std::nullopt;
    if (lastStep == u"rolledBack")
        return l10n.text("updateRolledBack");
    return l10n.text("updateEndFailed");
}

std::optional<QString> describeUpdateFailure(const HostL10n& l10n, const CliResult& result) {
    if (result.exitCode == 0)
        return std::nullopt;
    if (result.exitCode == 75)
        return l10n.text("updateExamOpen");
    // The tool words its stderr in the language it was given, which may not be the one of this
    // run's catalogue: both wordings count.
    if (result.stderrText.contains(QString::fromUtf8("quay về")) ||
        result.stderrText.contains(QStringLiteral("Returned to")))
        return l10n.text("updateRolledBack");
    return l10n.text("updateDidNotRun");
}

}  // namespace proctyl
