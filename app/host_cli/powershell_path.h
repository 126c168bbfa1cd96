#pragma once

#include <QString>

namespace proctyl {

// The PowerShell of the elevated run, by its full path; empty when there is none. On Windows it
// is the system's own, in the system folder: started by name, Windows would look in the panel's
// folder and the current folder (a Downloads folder a student can write to) before that. Elsewhere
// it is the tests' stand-in, the first "powershell" in an absolute folder of PATH.
QString powerShellPath();

// The parts, pure so that they are tested on every platform.
QString powerShellInSystemFolder(const QString& systemFolder);
// The first folder of `searchPath` (folders separated by `separator`) that is absolute and holds
// an executable file `name`, joined with it; a relative folder ("." or empty) names the current
// one and is passed over.
QString findOnAbsoluteSearchPath(const QString& name, const QString& searchPath, QChar separator);

}  // namespace proctyl
