/*
 * Builds the footer's links from the host's status and the current language, the whole list anew
 * on each call. A link carries either an address or a language code, and the log folder's path
 * becomes a file address on the way.
 */
#include "footer_links.h"

#include "app/branding/contacts.h"

namespace proctyl {

QUrl folderUrl(const QString& folder, PathStyle style) {
    QString path = folder;
    // Only Windows paths are converted: elsewhere a backslash is an ordinary character of a file
    // name.
    if (style == PathStyle::Windows) {
        path.replace(u'\\', u'/');
        if (path.size() >= 2 && path[1] == u':')
            path.prepend(u'/');  // C:/x -> /C:/x
    }
    if (!path.endsWith(u'/'))
        path += u'/';
    QUrl url;
    url.setScheme(QStringLiteral("file"));
    if (path.startsWith(QStringLiteral("//"))) {
        // \\server\share\logs: the server is the host of the address.
        const qsizetype slash = path.indexOf(u'/', 2);
        // For //server/share/logs/ the slash is at 8, so the host is the 6 characters from 2,
        // "server", and the path is "/share/logs/".
        url.setHost(path.mid(2, slash - 2));
        url.setPath(path.mid(slash));
    } else {
        url.setPath(path);
    }
    return url;
}

QList<FooterLink> footerLinksFor(const HostStatus& status, const HostL10n& l10n, PathStyle style) {
    QList<FooterLink> links;
    // Only `responding` decides: the server may answer while the service state lags behind.
    const QUrl guide = status.responding
                           ? QUrl(QStringLiteral("http://localhost:%1/huong-dan/").arg(status.port))
                           : QUrl(QStringLiteral("https://%1/huong-dan/")
                                      .arg(QLatin1String(contacts::productHost)));
    links.append({QStringLiteral("footer-guide"), l10n.text("userGuide"), guide, {}});

    const bool english = l10n.languageCode() == u"en";
    // The name stays the same in both languages while the label and the target change: under "en"
    // it is labelled "switchToVietnamese" and carries "vi".
    links.append({QStringLiteral("host-language"),
                  l10n.text(english ? "switchToVietnamese" : "switchToEnglish"),
                  {},
                  english ? QStringLiteral("vi") : QStringLiteral("en")});

    links.append({QStringLiteral("footer-maker"),
                  QString::fromLatin1(contacts::makerHost),
                  QUrl(QStringLiteral("https://%1").arg(QLatin1String(contacts::makerHost))),
                  {}});
    links.append({QStringLiteral("footer-support"),
                  QString::fromLatin1(contacts::supportEmail),
                  QUrl(QStringLiteral("mailto:%1").arg(QLatin1String(contacts::supportEmail))),
                  {}});
    // Kept last, so that its coming and going does not shift the other links.
    if (!status.logDir.isEmpty())
        links.append({QStringLiteral("footer-logs"),
                      l10n.text("openLogFolder"),
                      folderUrl(status.logDir, style),
                      {}});
    return links;
}

}  // namespace proctyl
