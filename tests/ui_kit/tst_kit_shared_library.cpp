#include "tst_kit_shared_library.h"

#include <QLibrary>
#include <QQmlEngine>
#include <QtTest>

// As the embedding loads the application module: the kit's types, registration and resources
// must come with the shared library that links its static plugin.
void TestKitSharedLibrary::sharedLibraryLinkingTheStaticPluginUsesTheKit() {
    QLibrary library(QStringLiteral(TALVIR_KIT_CONSUMER));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    using Probe = const char* (*)(QQmlEngine*);
    auto probe = reinterpret_cast<Probe>(library.resolve("talvir_kit_consumer_probe"));
    QVERIFY(probe);
    QQmlEngine engine;
    const char* failure = probe(&engine);
    QVERIFY2(failure == nullptr, failure);
}

QTEST_MAIN(TestKitSharedLibrary)
