#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

#include "languages.h"

namespace proctyl {

// The message catalogue of one of `languages`.
class HostL10n {
public:
    explicit HostL10n(const Language& language) : language_(&language) {}

    const Language& language() const { return *language_; }
    QString languageCode() const;

    // The text of a catalogue key in this language; throws std::out_of_range for an unknown key.
    QString text(const char* key) const;

    // Why a command of the panel failed, naming it by its word ("start", "restart", "stop",
    // "enable", "disable"), and what to do next.
    QString controlFailed(const QString& command) const;
    QString updateCheckFailed() const { return text("updateCheckFailed"); }

private:
    const Language* language_;
};

class UnsupportedLocaleError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The catalogue of a language code; UnsupportedLocaleError for a code that is none of
// `languages`.
std::shared_ptr<const HostL10n> lookupHostL10n(const QString& languageCode);

}  // namespace proctyl
