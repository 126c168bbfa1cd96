#include <fontconfig/fontconfig.h>

#include <QtGui/private/qfontdatabase_p.h>

#include "log.h"
#include "proctyl/embedding.h"

// Qt reads the installed fonts from fontconfig once and does not watch for changes on Linux.
void ProctylEngineReloadSystemFonts(ProctylEngineRef engine) {
    if (engine == nullptr) {
        return;
    }
    // fontconfig itself rescans only after its rescan interval; this rereads now.
    if (FcInitReinitialize() == FcFalse) {
        qCWarning(lcEmbedding) << "fontconfig could not reread its configuration";
    }
    // Qt's font database is rebuilt from fontconfig on its next use.
    QFontDatabasePrivate::instance()->invalidate();
}
