#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "app/host_cli/cli_paths.h"
#include "app/host_controller/host_status.h"
#include "app/l10n/host_l10n.h"

namespace proctyl {

// One link of the footer: it opens `url`, or, for the language link, switches to `language`.
struct FooterLink {
    QString name;  // the objectName of its button
    QString label;
    QUrl url;
    QString language;
    // What the person is told when `url` does not open: which page or folder, and what to try.
    QString failure;

    bool operator==(const FooterLink&) const = default;
};

// The footer's links in their order: the user guide (the server's own when it responds), the
// next language of the list, the maker's web site, the support address, and the log folder when
// there is one.
QList<FooterLink> footerLinksFor(const HostStatus& status, const HostL10n& l10n, PathStyle style);

// A folder as a file-scheme directory address, ending in a separator.
QUrl folderUrl(const QString& folder, PathStyle style);

}  // namespace proctyl
