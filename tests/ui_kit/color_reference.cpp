/*
 * Loads the reference JSON on first use and keeps it for the life of the process, and converts
 * colours to and from hex text. A file that cannot be read or parsed gives a warning and an empty
 * object, so callers check for emptiness first.
 */
#include "color_reference.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtDebug>

const QJsonObject& colorReference() {
    static const QJsonObject root = [] {
        QFile file(QStringLiteral(TALVIR_COLOR_REFERENCE));
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "cannot read" << file.fileName() << file.errorString();
            return QJsonObject();
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        if (error.error != QJsonParseError::NoError) {
            qWarning() << file.fileName() << error.errorString();
        }
        return document.object();
    }();
    return root;
}

talvir::color::Argb argbFromHexString(const QString& hex) {
    bool ok = false;
    // Base 16 without the "#": "#FF6D28D9" becomes 0xFF6D28D9.
    const auto value = hex.mid(1).toUInt(&ok, 16);
    if (!hex.startsWith(u'#') || hex.size() != 9 || !ok) {
        qWarning() << "not a colour:" << hex;
    }
    return value;
}

QString hexString(talvir::color::Argb argb) {
    return QString::fromStdString(talvir::color::hexFromArgb(argb));
}
