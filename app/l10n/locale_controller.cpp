/*
 * Chooses the current interface language and changes it. build takes the stored code first and
 * asks the system only when there is none; set saves a new code, then publishes it as state.
 */
#include "locale_controller.h"

#include <QLocale>

#include "language_codes.h"

namespace proctyl {

state::Provider<std::shared_ptr<HostLangStore>> hostLangStoreProvider(
    "hostLangStoreProvider", [](state::Ref) -> std::shared_ptr<HostLangStore> {
        return std::make_shared<FileHostLangStore>();
    });

state::NotifierProvider<HostLocaleController> hostLocaleProvider("hostLocaleProvider", [] {
    return std::make_shared<HostLocaleController>();
});

QString systemLanguageCode() {
    const QStringList preferred = QLocale::system().uiLanguages();
    const QString first = preferred.isEmpty() ? QLocale::system().name() : preferred.first();
    // Keeps only the language part: "vi-VN" becomes "vi_VN", then "vi".
    return QLocale(first).name().section(u'_', 0, 0);
}

QString HostLocaleController::build(state::Ref ref) {
    const auto stored = ref.read(hostLangStoreProvider)->load();
    // The system's language decides only this run; it is not stored.
    return stored ? *stored : interfaceLanguageFor(systemLanguage_());
}

void HostLocaleController::set(const QString& code) {
    const state::Ref& ref = this->ref();
    // The save is attempted before watchers can react to the new state.
    ref.read(hostLangStoreProvider)->save(code);
    setState(code);
}

}  // namespace proctyl
