// The language file: the input is written as .talvir-proctyl-lang in a temporary home folder and
// read by FileHostLangStore::load, which finds the file afresh at every call.
#include <QFile>
#include <QTemporaryDir>

#include "app/l10n/lang_store.h"
#include "app/l10n/language_codes.h"
#include "fuzz_support.h"

namespace {

struct Home {
    Home() {
        qputenv("HOME", folder.path().toUtf8());
        qunsetenv("USERPROFILE");
    }
    QTemporaryDir folder;  // removed when the fuzzer ends normally
    QString languageFile = folder.filePath(QStringLiteral(".talvir-proctyl-lang"));
};

Home& home() {
    static Home instance;
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QFile file(home().languageFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
            static_cast<qint64>(size))
        fuzzing::broken("cannot write the language file");
    file.close();

    const auto code = proctyl::FileHostLangStore().load();
    if (code && !proctyl::findLanguage(*code))
        fuzzing::broken("the store loaded a code that is none of the languages");
    if (code && size > 64)
        fuzzing::broken("the store took a language file larger than a few bytes");
    return 0;
}
