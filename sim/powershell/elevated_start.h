#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one PowerShell command text the panel sends for an elevated run:
//   $p = Start-Process -FilePath '<path>' -ArgumentList '<a1>','<a2>',... -Verb RunAs
//   -WindowStyle Hidden -Wait -PassThru; if ($null -eq $p) { exit 1 }; exit $p.ExitCode
struct ElevatedStart {
    QString filePath;
    QStringList argumentList;
};

struct ElevatedStartParse {
    std::optional<ElevatedStart> start;
    QString error;  // why the text was refused, when start is empty
};

// Accepts exactly that shape, with the strings read as PowerShell single-quoted strings.
ElevatedStartParse parseElevatedStart(const QString& commandText);
