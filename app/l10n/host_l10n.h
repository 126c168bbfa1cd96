#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

namespace proctyl {

// The message catalogue of one language.
class HostL10n {
public:
    virtual ~HostL10n() = default;
    virtual QString languageCode() const = 0;
    bool isVietnamese() const { return languageCode() == u"vi"; }

    // The text of a catalogue key in this language; throws std::out_of_range for an unknown key.
    QString text(const char* key) const;

    // Why a command of the panel failed, naming it by its word ("start", "restart", "stop",
    // "enable", "disable"), and what to do next.
    QString controlFailed(const QString& command) const;
    QString updateCheckFailed() const { return text("updateCheckFailed"); }
};

class HostL10nEn final : public HostL10n {
public:
    QString languageCode() const override { return QStringLiteral("en"); }
};

class HostL10nVi final : public HostL10n {
public:
    QString languageCode() const override { return QStringLiteral("vi"); }
};

class UnsupportedLocaleError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The catalogue of a language code; UnsupportedLocaleError for any code but "en" and "vi".
std::shared_ptr<const HostL10n> lookupHostL10n(const QString& languageCode);

}  // namespace proctyl
