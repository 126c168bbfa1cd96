#pragma once

#include <QString>
#include <optional>

namespace proctyl {

// Where the user's choice of language is kept between runs.
class HostLangStore {
public:
    virtual ~HostLangStore() = default;
    // The stored code, one of `languages`, or none.
    virtual std::optional<QString> load() const = 0;
    // Stores a code; never fails (a store that cannot be written keeps the choice for this run).
    virtual void save(const QString& code) = 0;
};

// The language file .talvir-proctyl-lang in the home folder (HOME, else USERPROFILE). It keeps
// nothing in memory and finds the file afresh at every call. Only a regular file of a few bytes
// is read, and only a regular file is written.
class FileHostLangStore final : public HostLangStore {
public:
    // The file's path, or none when neither HOME nor USERPROFILE names a local absolute folder
    // (isLocalAbsolutePath; an empty or relative value counts as not set).
    static std::optional<QString> file();

    std::optional<QString> load() const override;
    void save(const QString& code) override;
};

}  // namespace proctyl
