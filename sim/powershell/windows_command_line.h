#pragma once

#include <QString>
#include <QStringList>

// Splits a command line (everything after the program name) into arguments the way the
// Microsoft C runtime does for main(): blanks are space and tab; a double quote toggles quoting;
// 2n backslashes before a quote give n backslashes, 2n+1 give n and a literal quote; other
// backslashes are literal; inside quotes "" is a literal quote; "" alone is an empty argument.
QStringList splitWindowsCommandLine(const QString& commandLine);
