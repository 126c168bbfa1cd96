#pragma once

#include <QString>
#include <QStringList>

namespace talvir::ui {

// The family the kit's text styles name. Qt takes a font's family from its file ("Inter"), so
// this name is a substitution that resolves to the kit's own Inter.
QString talvirTextFamily();
// The family of the kit's icon font.
QString talvirIconFamily();
// The family of its outlined icons (only those the kit uses).
QString talvirOutlinedIconFamily();

// Adds the kit's font files (Inter 400/500/600/700, the icon font and its outlined icons) from its
// resources to the application's fonts; once per process, later calls return the first result.
// Needs a QGuiApplication. Returns the families Qt read from the files, empty when none could be
// added.
QStringList registerTalvirFonts();

}  // namespace talvir::ui
