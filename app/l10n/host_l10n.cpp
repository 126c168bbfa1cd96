/*
 * Turns catalogue keys into text for one language. lookupHostL10n matches a code to its entry in
 * `languages` and wraps it, text finds the catalogue column from that entry, and controlFailed
 * puts one text inside another.
 */
#include "host_l10n.h"

#include <string>

#include "catalogue.h"
#include "language_codes.h"

namespace proctyl {

QString HostL10n::languageCode() const {
    return toQString(language_->code);
}

QString HostL10n::text(const char* key) const {
    // The entry's distance from the start of `languages` is its column: "vi" gives 1. A Language
    // copied outside the array would make this subtraction undefined.
    const auto index = static_cast<std::size_t>(language_ - languages.data());
    if (const char* text = catalogueText(key, index))
        return QString::fromUtf8(text);
    throw std::out_of_range(std::string("no catalogue text for ") + key);
}

QString HostL10n::controlFailed(const QString& command) const {
    struct Named {
        const char* command;
        const char* key;
    };
    static constexpr Named failures[] = {{"start", "commandFailedStart"},
                                         {"restart", "commandFailedRestart"},
                                         {"stop", "commandFailedStop"},
                                         {"enable", "commandFailedEnable"},
                                         {"disable", "commandFailedDisable"}};
    // Stays in place for a command outside the table, so the message still gets a general wording.
    const char* key = "commandFailed";
    for (const Named& failure : failures) {
        if (command == QLatin1String(failure.command))
            key = failure.key;
    }
    return text("controlFailed").arg(text(key));
}

std::shared_ptr<const HostL10n> lookupHostL10n(const QString& languageCode) {
    if (const Language* language = findLanguage(languageCode))
        return std::make_shared<HostL10n>(*language);
    throw UnsupportedLocaleError(
        QStringLiteral("the catalogue cannot be loaded for the unsupported locale \"%1\"")
            .arg(languageCode)
            .toStdString());
}

}  // namespace proctyl
