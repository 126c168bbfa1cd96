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
// The interface language for a system language: English only for English, Vietnamese otherwise.
QString interfaceLanguageFor(const QString& systemLanguageCode);

// The current interface language ("en" or "vi"): the stored choice, else the system's. It
// changes only through `set`, the language switch of the footer.
class HostLocaleController final : public state::Notifier<QString> {
public:
    explicit HostLocaleController(std::function<QString()> systemLanguage = systemLanguageCode)
        : systemLanguage_(std::move(systemLanguage)) {}

    QString build(state::Ref ref) override;
    // Stores the choice, passes it to every later run of the host tool, makes it current and has
    // the machine checks and the update check run again in it. The status is not read again.
    void set(const QString& code);

private:
    std::function<QString()> systemLanguage_;
};

extern state::NotifierProvider<HostLocaleController> hostLocaleProvider;

}  // namespace proctyl
