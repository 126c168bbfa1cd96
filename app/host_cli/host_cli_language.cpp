#include "host_cli_language.h"

namespace proctyl {

namespace {
// By the order of start-up the language holder sets this before the first run; English is only
// the value a run would carry if that order were ever broken.
QString& storage() {
    static QString language = QStringLiteral("en");
    return language;
}
}  // namespace

QString hostCliLanguage() { return storage(); }

void setHostCliLanguage(const QString& code) { storage() = code; }

}  // namespace proctyl
