#pragma once

#include <QUrl>
#include <QtGlobal>

namespace proctyl {

// The exam server's own page on this machine: always on localhost at the status's port, whatever
// port a listed address names.
QUrl localServerUrl(qint64 port);
// The page of that server on which the first (root) administrator is created.
QUrl localSetupUrl(qint64 port);

}  // namespace proctyl
