/*
 * Turns the arguments into a language and a command key by comparing the words after the language
 * with a fixed table. Refusals are thrown as usage errors, worded in the given language once it is
 * known.
 */
#include "invocation.h"

#include <array>

#include "sim_error.h"

namespace {

struct CommandLine {
    const char* key;
    const char* words;  // separated by single spaces
};

constexpr std::array commandLines{
    CommandLine{"status", "status --json"},
    CommandLine{"doctor", "doctor --json"},
    CommandLine{"update --check", "update --check --json"},
    CommandLine{"update", "update"},
    CommandLine{"start", "start"},
    CommandLine{"restart", "restart"},
    CommandLine{"stop", "stop"},
    CommandLine{"enable", "enable"},
    CommandLine{"disable", "disable"},
    CommandLine{"reset", "reset"},
    CommandLine{"setup-done", "setup-done"},
};

}  // namespace

// The size test comes first because it guards both indexes. Any value other than "vi" falls back
// to English.
Lang languageOf(const QStringList& args) {
    return args.size() >= 2 && args[0] == u"--lang" && args[1] == u"vi" ? Lang::Vi : Lang::En;
}

Invocation parseInvocation(const QStringList& args) {
    if (args.size() < 2 || args[0] != u"--lang" || (args[1] != u"en" && args[1] != u"vi")) {
        // No language to word it in, so both.
        throw SimError{exit_code::usage, text(Lang::En, Text::MissingLanguage) + '\n' +
                                             text(Lang::Vi, Text::MissingLanguage)};
    }
    const Lang lang = languageOf(args);
    const QStringList words = args.mid(2);
    for (const CommandLine& line : commandLines) {
        // The whole lists are compared, so count and order must match: "status" without "--json"
        // finds no entry and is refused.
        if (words == QString::fromLatin1(line.words).split(u' ')) {
            return Invocation{lang, QString::fromLatin1(line.key)};
        }
    }
    throw SimError{exit_code::usage, text(lang, Text::UnknownCommand).arg(words.join(u' '))};
}
