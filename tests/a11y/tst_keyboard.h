/*
 * Drives the page from the keyboard under Qt Test, which finds the private slots through the
 * meta-object and calls init and cleanup around each test row. Per-test state belongs in those
 * two, while initTestCase runs once before them all.
 */
#pragma once

#include <QObject>
#include <memory>

#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    /* Qt Test pairs this with its test by the _data suffix, so rename both together. */
    void focusChainInReadingOrderWithANameAtEveryStop_data();
    void focusChainInReadingOrderWithANameAtEveryStop();
    void spaceAndEnterAct();
    void tabAndShiftTabKeepTheFocusInView_data();
    void tabAndShiftTabKeepTheFocusInView();
    void menuAndDialogByKeyboardGiveTheFocusBack();
    void escapeClosesTheMenu();
    void projectionPageByKeyboard();
    void statusChangesAndToastsAreAnnouncedOnce();
    void languageLinkKeepsTheFocus_data();
    void languageLinkKeepsTheFocus();
    void statusRefreshKeepsTheFocusInTheFooter();
    void newCheckResultsKeepTheFocusInACheckRow();

private:
    void show(const QString& statusJson, const QString& language = QStringLiteral("en"),
              QSize size = {760, 1400});
    QStringList focusChain();
    QString activeFocusName();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void focusOn(const QString& objectName);

    std::shared_ptr<testing_support::ScriptedHostCli> cli_;
    /* Declared after cli_, hence destroyed before it. */
    std::unique_ptr<testing_support::QmlViewFixture> page_;
};
