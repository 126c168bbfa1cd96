/*
 * Declares the tests of the stored language choice; Qt Test feeds a test from the slot of the same
 * name ending in _data.
 */
#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestLangStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void load_data();
    void load();
    void saveWritesTheCodeAlone();
    void homeWinsOverUserProfile();
    void homeFolderFromTheEnvironment_data();
    void homeFolderFromTheEnvironment();
    void relativeHomeCountsAsUnset_data();
    void relativeHomeCountsAsUnset();
    void unwritableHomeIsSilent();
    void onlyASmallRegularFileIsALanguageFile_data();
    void onlyASmallRegularFileIsALanguageFile();

private:
    /* Shared by the tests of a run, so init() has to clear the language file from both folders. */
    QTemporaryDir home_;
    QTemporaryDir profile_;
    QByteArray savedHome_;
    QByteArray savedProfile_;
};
