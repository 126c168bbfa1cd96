#include "host_l10n.h"

#include <cstring>

#include "catalogue.h"

namespace proctyl {

QString HostL10n::text(const char* key) const {
    const bool vietnamese = isVietnamese();
    for (const CatalogueEntry& entry : catalogue()) {
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(vietnamese ? entry.vi : entry.en);
    }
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
    const char* key = "commandFailed";
    for (const Named& failure : failures) {
        if (command == QLatin1String(failure.command))
            key = failure.key;
    }
    return text("controlFailed").arg(text(key));
}

std::shared_ptr<const HostL10n> lookupHostL10n(const QString& languageCode) {
    if (languageCode == u"en")
        return std::make_shared<HostL10nEn>();
    if (languageCode == u"vi")
        return std::make_shared<HostL10nVi>();
    throw UnsupportedLocaleError(
        QStringLiteral("the catalogue cannot be loaded for the unsupported locale \"%1\"")
            .arg(languageCode)
            .toStdString());
}

}  // namespace proctyl
