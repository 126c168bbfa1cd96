/*
 * Declares one test that reaches the kit through a shared library.
 */
#pragma once

#include <QObject>

class TestKitSharedLibrary : public QObject {
    Q_OBJECT

private slots:
    void sharedLibraryLinkingTheStaticPluginUsesTheKit();
};
