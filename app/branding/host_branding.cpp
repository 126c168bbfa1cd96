/*
 * Combines three translated texts with a logo path that is the same in every language.
 */
#include "host_branding.h"

#include "app/l10n/host_l10n.h"

namespace proctyl {

HostBranding betaBranding(const HostL10n& l10n) {
    return HostBranding{l10n.text("brandName"), l10n.text("brandTagline"), l10n.text("brandNote"),
                        QStringLiteral("assets/brand/proctyl.png")};
}

}  // namespace proctyl
