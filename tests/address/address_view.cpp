/*
 * Builds the status JSON for the address tests and reads address texts back as a person would see
 * them, with the invisible break characters removed.
 */
#include "address_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRectF>

#include "app/address/address_wrapping.h"

namespace address_testing {

QString statusJson(const QStringList& urls, qint64 port) {
    const QJsonObject status{{"installed", true},
                             {"running", true},
                             {"responding", true},
                             {"port", port},
                             {"urls", QJsonArray::fromStringList(urls)}};
    return QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact));
}

QStringList textsOf(const QList<QQuickItem*>& items) {
    QStringList texts;
    for (QQuickItem* item : items)
        texts << proctyl::withoutAddressBreaks(item->property("text").toString());
    return texts;
}

// Asks the text item where each character sits and starts a new line whenever one lies more than 1
// below the current line's top. Tops of 0, 0 and 20 give two lines, the first with two characters.
// An empty text gives no lines.
QStringList linesOf(QQuickItem* text) {
    testing_support::waitForPolish(text->window());
    const QString shown = text->property("text").toString();
    QStringList lines;
    qreal lineTop = -1;
    for (int i = 0; i < shown.size(); ++i) {
        QRectF at;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, at),
                                  Q_ARG(int, i));
        if (lines.isEmpty() || at.top() > lineTop + 1) {
            lines << QString();
            lineTop = at.top();
        }
        lines.last() += shown.at(i);
    }
    // Breaks are removed only now, because the positions above index the text with them in it.
    for (QString& line : lines) line = proctyl::withoutAddressBreaks(line);
    return lines;
}

}  // namespace address_testing
