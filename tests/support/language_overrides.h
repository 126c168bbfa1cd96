#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "app/l10n/lang_store.h"
#include "app/l10n/language_codes.h"
#include "app/l10n/languages.h"
#include "app/l10n/locale_controller.h"
#include "state/container.h"

namespace testing_support {

// A language store in memory, so tests neither read nor write the user's language file.
class MemoryLangStore final : public proctyl::HostLangStore {
public:
    explicit MemoryLangStore(std::optional<QString> stored = std::nullopt)
        : stored(std::move(stored)) {}
    std::optional<QString> load() const override { return stored; }
    void save(const QString& code) override {
        stored = code;
        ++saves;
    }
    std::optional<QString> stored;
    int saves = 0;
};

// Overrides that fix the interface language: a system whose language is `systemLanguage` and a
// store holding `stored`.
inline std::vector<state::Override> languageOverrides(
    const QString& systemLanguage = QStringLiteral("en"),
    std::shared_ptr<MemoryLangStore> store = std::make_shared<MemoryLangStore>()) {
    std::shared_ptr<proctyl::HostLangStore> asStore = store;
    return {proctyl::hostLangStoreProvider.overrideWithValue(asStore),
            proctyl::hostLocaleProvider.overrideWith([systemLanguage] {
                return std::make_shared<proctyl::HostLocaleController>(
                    [systemLanguage] { return systemLanguage; });
            })};
}

// `overrides` followed by the language overrides.
inline std::vector<state::Override> withEnglish(std::vector<state::Override> overrides) {
    for (auto& override : languageOverrides()) overrides.push_back(std::move(override));
    return overrides;
}

// The name, in itself, of the language that the footer's link offers while the one with `code`
// is shown: the next of the list (with two languages, the other one).
inline QString offeredLanguageName(const QString& code) {
    const auto index = proctyl::languageIndex(code.toStdString());
    return index ? proctyl::toQString(proctyl::languages[proctyl::nextLanguageIndex(*index)].name)
                 : QString();
}

}  // namespace testing_support
