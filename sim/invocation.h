#pragma once

#include <QString>
#include <QStringList>

#include "texts.h"

// One run as the tool understands it: the language and the command key, the words after the
// language without "--json" ("status", "update --check", "start", ...).
struct Invocation {
    Lang lang;
    QString command;
};

// The language for messages about the arguments themselves: the one given, else English.
Lang languageOf(const QStringList& args);

// Accepts only the command lines the panel sends, plus "reset" and "setup-done"; anything else
// is a usage SimError, so a panel that sends something else fails loudly.
Invocation parseInvocation(const QStringList& args);
