#include "url_opener.h"

#include <QJsonObject>

#include "method_calls.h"

namespace proctyl {

QCoro::Task<> openUrl(QUrl url) {
    const QJsonObject arguments{{QStringLiteral("url"), url.toString(QUrl::FullyEncoded)}};
    co_await invokeMethod(QString::fromLatin1(urlOpenerChannel), QStringLiteral("open"), arguments);
}

}  // namespace proctyl
