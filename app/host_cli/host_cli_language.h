#pragma once

#include <QString>

namespace proctyl {

// The language passed to the host tool on every run ("en" or "vi"). The language holder sets it
// when it first decides the language and on every change; nothing else writes it.
QString hostCliLanguage();
void setHostCliLanguage(const QString& code);

}  // namespace proctyl
