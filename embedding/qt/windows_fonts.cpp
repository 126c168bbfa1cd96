#include <QtGui/private/qfontdatabase_p.h>

#include "proctyl/embedding.h"

// Qt reads the installed fonts once; the host passes on WM_FONTCHANGE, and the font database is
// then built anew from the system's fonts on its next use.
void ProctylEngineReloadSystemFonts(ProctylEngineRef engine) {
    if (engine == nullptr) {
        return;
    }
    QFontDatabasePrivate::instance()->invalidate();
}
