/*
 * Declares the language tests; the class has no fields, so the tests hand nothing on to each other
 * through it, and the two _data slots supply rows to their namesakes.
 */
#pragma once

#include <QObject>

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void systemLanguageDecidesWithoutAStoredChoice_data();
    void systemLanguageDecidesWithoutAStoredChoice();
    void storedChoiceWinsOverTheSystem();
    void switchingStoresPassesOnAndReruns();
    void everyRunCarriesTheLanguageOfItsStart();
    void everyLanguageOfTheListIsWhole();
    void catalogueHasEveryTextInEveryLanguage();
    void placeholdersAgreeBetweenTheLanguages();
    void onlyTheListedLanguagesHaveACatalogue();
    void aFailedCommandIsNamed_data();
    void aFailedCommandIsNamed();
};
