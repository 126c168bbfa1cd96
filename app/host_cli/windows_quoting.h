#pragma once

#include <QString>
#include <QStringList>

namespace proctyl {

// One argument quoted for a Windows command line, so that the Microsoft C runtime and
// CommandLineToArgvW split it back into exactly this argument.
QString windowsArgument(const QString& argument);

// A PowerShell single-quoted string literal of `text`.
QString powerShellQuoted(const QString& text);

// The PowerShell command that starts the tool with administrator rights, waits for it and passes
// its exit code on.
QString elevatedCommand(const QString& toolPath, const QStringList& arguments);

}  // namespace proctyl
