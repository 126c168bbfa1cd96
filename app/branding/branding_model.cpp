#include "branding_model.h"

#include <QQmlEngine>

#include "app/l10n/l10n_providers.h"
#include "app/platform/assets.h"
#include "app/platform/platform_holders.h"
#include "state/qml_link.h"

namespace proctyl {

Branding* Branding::create(QQmlEngine* engine, QJSEngine*) {
    auto* branding = new Branding;
    branding->container_ = state::containerOf(*engine);
    if (branding->container_)
        branding->watch_ =
            branding->container_->listen(hostL10nProvider, [branding] { branding->refresh(); });
    branding->refresh();
    return branding;
}

QUrl Branding::assetUrl(const QString& path) const {
    return proctyl::assetUrl(container_ ? container_->read(assetsFolderProvider) : QString(), path);
}

void Branding::refresh() {
    const auto l10n = container_ ? container_->read(hostL10nProvider) : lookupHostL10n("en");
    beta_ = betaBranding(*l10n);
    emit changed();
}

}  // namespace proctyl
