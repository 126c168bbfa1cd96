/*
 * Declares a Qt Test class whose private slots are its test cases: initTestCase runs once before
 * the others, and a slot whose name ends in _data supplies the rows for the slot of the same name
 * without that suffix.
 */
#pragma once

#include <QObject>

class TestKitTheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void replacedRoles_data();
    void replacedRoles();
    void generatedRolesKeepTheReference_data();
    void generatedRolesKeepTheReference();
    void writtenOutSeedSchemeIsTheGeneratedOne();

    void lightPaletteTones_data();
    void lightPaletteTones();
    void toneIndexOutsideTheEnumerationIsNeutral();
    void lightPaletteFollowsItsPrimary();
    void themeCarriesTheSeedPalette();
    void paletteOfAViewFollowsItsTheme();
    void paletteOfAThemeWithoutOneComesFromItsPrimary();
    void paletteAndTonesInQml();

    void typeScaleOnRealText_data();
    void typeScaleOnRealText();
    void componentStylesFromTheTheme();

    void kitFontsComeFromItsResources();
    void interRendersVietnamese();
};
