#include "machine_holders.h"

#include "app/host_cli/host_cli_provider.h"
#include "app/json/json_text.h"
#include "app/l10n/l10n_providers.h"
#include "reading_run.h"

namespace proctyl {

state::AsyncProvider<QList<HostCheck>> hostDoctorProvider(
    "hostDoctorProvider",
    [](state::Ref ref) -> QCoro::Task<QList<HostCheck>> {
        // The tool words the checks in the language of its run: a new language, a new run.
        ref.watch(hostL10nProvider);
        const auto cli = ref.read(hostCliProvider);
        const QStringList arguments{QStringLiteral("doctor"), QStringLiteral("--json")};
        // The exit code says nothing here: a failing check is reported inside the JSON.
        const CliResult result = co_await runReading(ref, *cli, arguments, readingLimit);
        co_return hostChecksFromJson(parseJsonObject(result.stdoutText, "the machine checks"));
    },
    state::ProviderBase::Lifetime::AutoDispose);

state::AsyncProvider<HostUpdateInfo> hostUpdateProvider(
    "hostUpdateProvider", [](state::Ref ref) -> QCoro::Task<HostUpdateInfo> {
        // First of all, also when the tool is missing, so the check always comes back by itself.
        ref.startTimer(updateCheckPeriod, state::Duration::zero(), [ref] { ref.invalidateSelf(); });
        // The tool words its message in the language of its run, and so does the catalogue's
        // own message: a new language, a new run.
        const auto l10n = ref.watch(hostL10nProvider);
        const auto cli = ref.read(hostCliProvider);
        if (!cli->available())
            co_return HostUpdateInfo::toolMissing();
        const QStringList arguments{QStringLiteral("update"), QStringLiteral("--check"),
                                    QStringLiteral("--json")};
        const CliResult result = co_await runReading(ref, *cli, arguments, readingLimit);
        const auto value = parseJsonValue(result.stdoutText);
        if (!value)
            co_return HostUpdateInfo::checkFailed(l10n->updateCheckFailed());
        if (!value->isObject())
            throw JsonTypeError("the update check is not a JSON object");
        co_return HostUpdateInfo::fromJson(value->toObject());
    });

state::NotifierProvider<HostUpdateAsked> hostUpdateAskedProvider("hostUpdateAskedProvider", [] {
    return std::make_shared<HostUpdateAsked>();
});

}  // namespace proctyl
