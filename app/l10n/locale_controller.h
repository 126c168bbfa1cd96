#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "lang_store.h"
#include "state/container.h"

namespace proctyl {

// The store of the user's language choice, created on first use.
extern state::Provider<std::shared_ptr<HostLangStore>> hostLangStoreProvider;

// The language code of the system's preferred interface language, as the toolkit reports it.
QString systemLanguageCode();
// The current interface language (the code of one of `languages`): the stored choice, else the
// system's (interfaceLanguageFor). It changes only through `set`, the language switch of the
// footer. It is the one source of the language: the catalogue follows it, every run of the host
// tool reads it when it starts, and the holders whose texts the tool words (the machine checks,
// the update check) watch the catalogue.
class HostLocaleController final : public state::Notifier<QString> {
public:
    explicit HostLocaleController(std::function<QString()> systemLanguage = systemLanguageCode)
        : systemLanguage_(std::move(systemLanguage)) {}

    QString build(state::Ref ref) override;
    // Stores the choice and makes it current: later runs of the host tool carry it, and the
    // holders that watch it build again. The status is not read again.
    void set(const QString& code);

private:
    std::function<QString()> systemLanguage_;
};

extern state::NotifierProvider<HostLocaleController> hostLocaleProvider;

}  // namespace proctyl
