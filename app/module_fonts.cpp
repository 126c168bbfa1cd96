#include "module_fonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QSignalBlocker>

#include "theme/fonts.h"

namespace proctyl {

void addKitFontsBeforeAnyText() {
    {
        // Every window listens to the application's fontDatabaseChanged, emitted once for each
        // file added; nothing else is emitted by the application while the files are read.
        const QSignalBlocker unannounced(QCoreApplication::instance());
        talvir::ui::registerTalvirFonts();
    }
    // Text that no style of the kit sets (the controls' own, the dialogs') is in the kit's family
    // too, not in the system's default font, which would otherwise be opened for it alone.
    QFont font = QGuiApplication::font();
    font.setFamilies({talvir::ui::talvirTextFamily()});
    QGuiApplication::setFont(font);
}

}  // namespace proctyl
