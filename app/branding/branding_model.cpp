/*
 * Gives QML the brand texts in the current language, renewed when the language holder changes, and
 * the addresses of assets.
 */
#include "branding_model.h"

#include <QQmlEngine>

#include "app/l10n/l10n_providers.h"
#include "app/platform/assets.h"
#include "app/platform/platform_holders.h"

namespace proctyl {

Branding* Branding::create(QQmlEngine* engine, QJSEngine*) {
    auto* branding = new Branding;
    // When start() returns false, beta_ is filled here instead.
    if (!branding->holders_.start(
            *engine, [branding] { branding->refresh(); }, hostL10nProvider))
        branding->refresh();
    return branding;
}

QUrl Branding::assetUrl(const QString& path) const {
    state::Container* container = holders_.container();
    return proctyl::assetUrl(container ? container->read(assetsFolderProvider) : QString(), path);
}

void Branding::refresh() {
    state::Container* container = holders_.container();
    // Without a container the texts come in the first of the languages.
    const auto l10n = container ? container->read(hostL10nProvider)
                                : std::make_shared<const HostL10n>(languages.front());
    beta_ = betaBranding(*l10n);
    emit changed();
}

}  // namespace proctyl
