/*
 * Checks how the interface language is chosen, switched, handed to the command-line tool and
 * turned into text. The first tests build a container whose system language and store are replaced
 * through languageOverrides(), then read the providers or set a new language and look at what
 * followed. The later ones need no container: they walk the list of languages and the catalogue
 * directly and compare the two with each other. No test waits for real time, as the containers run
 * on a manual scheduler.
 */
#include "tst_language.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "app/host_cli/host_cli_provider.h"
#include "app/host_cli/system_host_cli.h"
#include "app/host_controller/host_status_controller.h"
#include "app/host_controller/machine_holders.h"
#include "app/l10n/catalogue.h"
#include "app/l10n/l10n_providers.h"
#include "app/l10n/language_codes.h"
#include "support/language_overrides.h"
#include "support/scripted_host_cli.h"

using testing_support::MemoryLangStore;
using testing_support::ScriptedHostCli;

void TestLanguage::systemLanguageDecidesWithoutAStoredChoice_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en"
                             << "en";
    // There is no catalogue for fr, so the fallback vi is used; the C locale, which names no
    // language, ends up there too.
    QTest::newRow("French") << "fr"
                            << "vi";
    QTest::newRow("Vietnamese") << "vi"
                                << "vi";
    QTest::newRow("no language (C locale)") << "C"
                                            << "vi";
}

void TestLanguage::systemLanguageDecidesWithoutAStoredChoice() {
    QFETCH(QString, system);
    QFETCH(QString, language);
    auto store = std::make_shared<MemoryLangStore>();
    state::Container container(std::make_shared<state::ManualScheduler>(),
                               testing_support::languageOverrides(system, store));
    QCOMPARE(container.read(proctyl::hostLocaleProvider), language);
    // The catalogue has to follow the locale provider, not the system's language: for "fr" both
    // give "vi".
    QCOMPARE(container.read(proctyl::hostL10nProvider)->languageCode(), language);
    QCOMPARE(store->saves, 0);  // the system's language is not stored
}

void TestLanguage::storedChoiceWinsOverTheSystem() {
    // Store and system disagree on purpose, so the result tells which of them was asked first.
    auto store = std::make_shared<MemoryLangStore>(QStringLiteral("vi"));
    state::Container container(std::make_shared<state::ManualScheduler>(),
                               testing_support::languageOverrides("en", store));
    QCOMPARE(container.read(proctyl::hostLocaleProvider), QString("vi"));
}

void TestLanguage::switchingStoresPassesOnAndReruns() {
    auto clock = std::make_shared<state::ManualScheduler>();
    // The scripted tool gets a bare pointer to the clock. `clock` is declared before the container
    // and so lives until after the container is gone.
    auto cli = std::make_shared<ScriptedHostCli>(clock.get());
    // One answer serves status, doctor and update alike; the test counts runs and does not look at
    // their results.
    cli->always = ScriptedHostCli::result(0, R"({"installed": true, "checks": []})");
    auto store = std::make_shared<MemoryLangStore>();
    std::shared_ptr<proctyl::HostCli> asCli = cli;
    auto overrides = testing_support::languageOverrides("en", store);
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(asCli));
    state::Container container(clock, overrides);

    auto status = container.listen(proctyl::hostStatusProvider, [] {});
    auto checks = container.listen(proctyl::hostDoctorProvider, [] {});
    auto update = container.listen(proctyl::hostUpdateProvider, [] {});
    // Listening is what starts the runs: one each for status, doctor and update. The counts at the
    // end include these first runs, so 2 means "ran once more" and 1 means "not again".
    QCOMPARE(cli->runs.size(), std::size_t(3));
    int catalogueChanges = 0;
    auto l10n = container.listen(proctyl::hostL10nProvider, [&] { ++catalogueChanges; });

    // No clock step and no event loop comes between this call and the checks, so the store, the
    // catalogue and the new runs must have followed by the time each is looked at.
    container.notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(store->stored.value_or(QString()), QString("vi"));
    QCOMPARE(container.read(proctyl::hostL10nProvider)->languageCode(), QString("vi"));
    // Exactly one notification: a second would mean that listeners are told twice about one
    // switch.
    QCOMPARE(catalogueChanges, 1);
    // The checks and the update check run again; the status is not read again.
    QCOMPARE(cli->runsOf("doctor").size(), std::size_t(2));
    QCOMPARE(cli->runsOf("update").size(), std::size_t(2));
    QCOMPARE(cli->runsOf("status").size(), std::size_t(1));
}

// The bridge of the program asks the language holder at every run: there is no other copy of the
// language to fall behind it.
void TestLanguage::everyRunCarriesTheLanguageOfItsStart() {
    // The store says "en" and the system "vi", so the first command line also shows that the
    // stored choice reaches the tool.
    auto store = std::make_shared<MemoryLangStore>(QStringLiteral("en"));
    state::Container container(std::make_shared<state::ManualScheduler>(),
                               testing_support::languageOverrides("vi", store));
    const auto cli =
        std::dynamic_pointer_cast<proctyl::SystemHostCli>(container.read(proctyl::hostCliProvider));
    // The cast gives null for another implementation of the interface; the test then stops here,
    // before `cli` is used.
    QVERIFY(cli);
    const QStringList status{QStringLiteral("status"), QStringLiteral("--json")};
    QCOMPARE(cli->commandLine(status), (QStringList{"--lang", "en", "status", "--json"}));
    // The same `cli` object is asked again after the switch, so a language remembered when it was
    // built would show up as a stale "en".
    container.notifier(proctyl::hostLocaleProvider)->set("vi");
    QCOMPARE(cli->commandLine(status), (QStringList{"--lang", "vi", "status", "--json"}));
    container.notifier(proctyl::hostLocaleProvider)->set("en");
    QCOMPARE(cli->commandLine(status), (QStringList{"--lang", "en", "status", "--json"}));
}

// Each language of the list is whole: a code of its own, its name in itself, the tool's language
// and its figures' marks; the build's per-language lists (cmake/languages.cmake) are this list.
void TestLanguage::everyLanguageOfTheListIsWhole() {
    QStringList codes;
    for (const proctyl::Language& language : proctyl::languages) {
        const QString code = proctyl::toQString(language.code);
        QVERIFY2(!code.isEmpty() && !codes.contains(code), qPrintable(code));
        codes << code;
        QVERIFY2(!proctyl::toQString(language.name).trimmed().isEmpty(), qPrintable(code));
        QVERIFY2(!language.toolLanguage.empty(), qPrintable(code));
        QVERIFY2(language.decimalMark != '\0', qPrintable(code));
        QVERIFY2(!language.megabytes.empty() && !language.gigabytes.empty(), qPrintable(code));
        // Compares addresses: findLanguage() has to return the entry of the list itself. The loop
        // variable must stay a reference, or this would be the address of a copy.
        QCOMPARE(proctyl::findLanguage(code), &language);
        QCOMPARE(proctyl::lookupHostL10n(code)->languageCode(), code);
    }
    // The codes are joined in list order, so the build's list has to agree in order as well as in
    // content.
    QCOMPARE(codes.join(u','), QStringLiteral(PROCTYL_BUILD_LANGUAGES));
    QCOMPARE(proctyl::toQString(proctyl::languages[1].name), QString::fromUtf8("Tiếng Việt"));
    // Following the footer's link from any language visits every language, and comes back.
    for (std::size_t start = 0; start < proctyl::languageCount; ++start) {
        // With two languages and start 1, the steps visit 1 and 0 and end on 1 again. A cycle that
        // leaves a language out fails on the size of `seen`; one that does not close fails on
        // `index`.
        std::size_t index = start;
        QSet<std::size_t> seen;
        for (std::size_t step = 0; step < proctyl::languageCount; ++step) {
            seen.insert(index);
            index = proctyl::nextLanguageIndex(index);
        }
        QCOMPARE(index, start);
        QCOMPARE(std::size_t(seen.size()), proctyl::languageCount);
    }
}

void TestLanguage::catalogueHasEveryTextInEveryLanguage() {
    QSet<QString> keys;
    for (const auto& entry : proctyl::catalogue()) {
        QVERIFY2(!keys.contains(entry.key), entry.key);
        keys.insert(entry.key);
        // A null pointer, an empty text and one of white space alone count as missing; the entry's
        // key is printed to find it.
        for (const char* text : entry.texts)
            QVERIFY2(text && !QString::fromUtf8(text).trimmed().isEmpty(), entry.key);
    }
    // The loop above would pass on an empty catalogue; two known keys rule that out.
    QVERIFY(keys.contains("controlFailed") && keys.contains("updateCheckFailed"));
}

void TestLanguage::placeholdersAgreeBetweenTheLanguages() {
    // Takes one digit after the percent sign, so "%12" would be read as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    const auto placeholders = [](const char* text) {
        QStringList found;
        for (const auto& match : placeholder.globalMatch(QString::fromUtf8(text)))
            found << match.captured();
        // Sorted because word order differs between languages: "%2 %1" agrees with "%1 %2".
        // Repeats are kept, so using "%1" twice in one language and once in another is a mismatch.
        found.sort();
        return found;
    };
    for (const auto& entry : proctyl::catalogue()) {
        for (const char* text : entry.texts)
            QVERIFY2(placeholders(text) == placeholders(entry.texts[0]), entry.key);
    }
}

void TestLanguage::onlyTheListedLanguagesHaveACatalogue() {
    QVERIFY(proctyl::lookupHostL10n("en")->controlFailed("stop").startsWith("Stopping"));
    QCOMPARE(proctyl::lookupHostL10n("vi")->updateCheckFailed(),
             QString::fromUtf8("Chưa kiểm tra được bản mới."));
    // The lookup is exact and throws for an unlisted code. The step from "fr" to "vi" belongs to
    // the locale provider, which has to choose a listed code before it comes here.
    QVERIFY_THROWS_EXCEPTION(proctyl::UnsupportedLocaleError, proctyl::lookupHostL10n("fr"));
    QVERIFY_THROWS_EXCEPTION(proctyl::UnsupportedLocaleError, proctyl::lookupHostL10n("EN"));
    QVERIFY_THROWS_EXCEPTION(proctyl::UnsupportedLocaleError, proctyl::lookupHostL10n(""));
}

// The toast after a failed command says which action failed, then what to do next.
void TestLanguage::aFailedCommandIsNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("named");
    // The row name is put together from language and command, as in "en, start", so a failure says
    // which pair broke.
    const auto row = [](const char* language, const char* command, const char* named) {
        QTest::addRow("%s, %s", language, command)
            << QString(language) << QString(command) << QString::fromUtf8(named);
    };
    row("en", "start", "Starting the exam server did not work.");
    row("en", "restart", "Restarting the exam server did not work.");
    row("en", "stop", "Stopping the exam server did not work.");
    row("en", "enable", "Turning on start at boot did not work.");
    row("en", "disable", "Turning off start at boot did not work.");
    // A command without a sentence of its own gets the general one; the empty command in the last
    // row is treated the same way.
    row("en", "reset", "That did not work.");
    row("vi", "start", "Chưa chạy được máy chủ thi.");
    row("vi", "restart", "Chưa khởi động lại được máy chủ thi.");
    row("vi", "stop", "Chưa dừng được máy chủ thi.");
    row("vi", "enable", "Chưa bật được chế độ tự chạy khi bật máy.");
    row("vi", "disable", "Chưa tắt được chế độ tự chạy khi bật máy.");
    row("vi", "", "Chưa thực hiện được.");
}

void TestLanguage::aFailedCommandIsNamed() {
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, named);
    // The advice depends on the language alone and starts with the space that separates it from
    // the sentence naming the action.
    const QString next =
        language == u"en"
            ? QStringLiteral(
                  " If you just pressed Cancel at the password prompt, try again; if it "
                  "keeps failing, open the log folder and send it to support.")
            : QString::fromUtf8(
                  " Nếu bạn vừa bấm Huỷ khi được hỏi mật khẩu thì hãy thử lại; nếu "
                  "vẫn lỗi, mở thư mục nhật ký và gửi cho bộ phận hỗ trợ.");
    // Compares the whole message, so a missing space or a changed ending fails as well.
    QCOMPARE(proctyl::lookupHostL10n(language)->controlFailed(command), named + next);
}

// Runs without a GUI application: nothing here opens a window.
QTEST_GUILESS_MAIN(TestLanguage)
