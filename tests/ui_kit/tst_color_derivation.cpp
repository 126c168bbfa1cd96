/*
 * Checks the steps by which a scheme is derived from the seed colour: palette chromas, colour
 * temperature, the dislike rule, and the tone and contrast arithmetic. The seed and most derived
 * values come from the reference JSON through colorReference(), while the contrast and dislike
 * tests carry their own numbers in their data rows. Colours are compared as hex text, which must
 * match exactly, and measured values within a tolerance. The tests share no state beyond that
 * cached JSON, so they can run in any order once initTestCase has found it.
 */
#include <QtTest>

#include "color_reference.h"
#include "talvir/color/color_roles.h"
#include "talvir/color/contrast.h"
#include "talvir/color/dislike.h"
#include "talvir/color/dynamic_color.h"
#include "talvir/color/dynamic_scheme.h"
#include "talvir/color/temperature.h"

using namespace talvir::color;

namespace {

// Absolute, not relative: a hue of 300 and a chroma of 10 may both be off by the same 0.000001.
constexpr double kTolerance = 1e-6;

Hct seedHct() {
    return Hct::fromArgb(argbFromHexString(colorReference()["seed"].toString()));
}

// Returns an empty object when the key is absent, and a number read from that is 0, so a missing
// entry shows up as a comparison against 0.
QJsonObject derivation() {
    return colorReference()["fidelityDerivation"].toObject();
}

}  // namespace

class TestColorDerivation : public QObject {
    Q_OBJECT

private slots:
    // When this fails, QtTest skips the other tests, so an unreadable reference is reported once
    // and not as a wrong value in each of them.
    void initTestCase() { QVERIFY(!colorReference().isEmpty()); }

    void fidelityPaletteChromas() {
        // The last two arguments ask for the light scheme at contrast level 0, the case the
        // reference values describe.
        const DynamicScheme scheme = fidelityDynamicScheme(seedHct(), false, 0.0);
        COMPARE_NEAR(scheme.secondaryPalette.chroma(), derivation()["secondaryChroma"].toDouble(),
                     kTolerance);
        COMPARE_NEAR(scheme.neutralPalette.chroma(), derivation()["neutralChroma"].toDouble(),
                     kTolerance);
        COMPARE_NEAR(scheme.neutralVariantPalette.chroma(),
                     derivation()["neutralVariantChroma"].toDouble(), kTolerance);
    }

    // The names serve twice: as labels of the rows and as keys into the reference's "temperature"
    // object.
    void temperatures_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("coldest") << "coldest";
        QTest::newRow("warmest") << "warmest";
        QTest::newRow("complement") << "complement";
    }

    // The coldest, warmest and complementary colours of the seed, with their temperatures.
    void temperatures() {
        QFETCH(QString, which);
        const ColorTemperature temperature(seedHct());
        const QJsonObject expected = derivation()["temperature"][which].toObject();
        // A name other than the first two falls through to the complement, so a new row needs its
        // own branch here.
        const Hct& actual = which == u"coldest"   ? temperature.coldest()
                            : which == u"warmest" ? temperature.warmest()
                                                  : temperature.complement();
        QCOMPARE(hexString(actual.toArgb()), expected["hex"].toString());
        COMPARE_NEAR(actual.hue(), expected["hue"].toDouble(), kTolerance);
        COMPARE_NEAR(actual.chroma(), expected["chroma"].toDouble(), kTolerance);
        COMPARE_NEAR(actual.tone(), expected["tone"].toDouble(), kTolerance);
        // Not each reference entry has this key. Without the check a missing one would read as 0
        // and fail the comparison.
        if (expected.contains("raw")) {
            COMPARE_NEAR(ColorTemperature::rawTemperature(actual), expected["raw"].toDouble(),
                         kTolerance);
        }
        if (expected.contains("relativeTemperature")) {
            COMPARE_NEAR(temperature.relativeTemperature(actual),
                         expected["relativeTemperature"].toDouble(), kTolerance);
        }
    }

    void inputTemperature() {
        const ColorTemperature temperature(seedHct());
        const QJsonObject expected = derivation()["temperature"].toObject();
        COMPARE_NEAR(ColorTemperature::rawTemperature(seedHct()),
                     expected["inputRawTemperature"].toDouble(), kTolerance);
        COMPARE_NEAR(temperature.inputRelativeTemperature(),
                     expected["inputRelativeTemperature"].toDouble(), kTolerance);
        QCOMPARE(temperature.hctsByHue().size(), std::size_t(361));
        // The relative scale is anchored at both ends: the coldest colour of the seed sits at 0
        // and the warmest at 1.
        COMPARE_NEAR(temperature.relativeTemperature(temperature.coldest()), 0.0, 1e-12);
        COMPARE_NEAR(temperature.relativeTemperature(temperature.warmest()), 1.0, 1e-12);
    }

    // Where every colour is as warm as every other, the relative temperature is the middle.
    void greyHasNeutralTemperature() {
        // Black has no hue to turn, so its complement is expected to be black again.
        const ColorTemperature temperature(Hct::fromArgb(0xFF000000));
        QCOMPARE(temperature.inputRelativeTemperature(), 0.5);
        QCOMPARE(hexString(temperature.complement().toArgb()), QStringLiteral("#FF000000"));
    }

    // The complement is kept as it is, and the tertiary container reads its tone back from it.
    void tertiaryFromComplement() {
        const QJsonObject expected = derivation()["temperature"].toObject();
        const Hct complement = ColorTemperature(seedHct()).complement();
        // The verdict itself comes from the reference, so this test holds for a seed whose
        // complement is disliked as well as for one whose complement is not.
        QCOMPARE(isDisliked(complement), expected["complementIsDisliked"].toBool());
        QCOMPARE(hexString(fixIfDisliked(complement).toArgb()),
                 expected["tertiaryKey"]["hex"].toString());

        const DynamicScheme scheme = fidelityDynamicScheme(seedHct(), false, 0.0);
        const QJsonObject proposed = derivation()["tertiaryContainerProposed"].toObject();
        // The container is the tertiary palette read at the seed's own tone, not at a fixed one.
        const Hct container = scheme.tertiaryPalette.getHct(seedHct().tone());
        QCOMPARE(hexString(container.toArgb()), proposed["hex"].toString());
        COMPARE_NEAR(container.tone(), proposed["tone"].toDouble(), kTolerance);
        QCOMPARE(isDisliked(container), proposed["isDisliked"].toBool());
    }

    void foregroundTone() {
        // Asks for a tone that stands out from the seed's tone by a contrast ratio of 4.5.
        COMPARE_NEAR(DynamicColor::foregroundTone(seedHct().tone(), 4.5),
                     derivation()["foregroundTone_primaryContainer_4_5"].toDouble(), 1e-9);
    }

    // The light secondary container steps down from 90 until it shows the palette's chroma.
    void secondaryContainerChromaSearch() {
        const DynamicScheme scheme = fidelityDynamicScheme(seedHct(), false, 0.0);
        // Tone 90 cannot hold the palette's chroma at this hue, so the search goes 15 tones down
        // and ends at 75.
        QCOMPARE(roles::findDesiredChromaByTone(scheme.secondaryPalette.hue(),
                                                scheme.secondaryPalette.chroma(), 90, true),
                 75.0);
        // A chroma the start tone already holds stays there.
        QCOMPARE(roles::findDesiredChromaByTone(scheme.secondaryPalette.hue(), 10, 90, true), 90.0);
    }

    // The ratio is (lighter Y + 5) / (darker Y + 5). White has Y 100 and black Y 0, which gives
    // 105 / 5 = 21, the largest ratio there is. The last row reaches the same 21 because -10
    // counts as 0 and 150 as 100.
    void ratioOfTones_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << 0.0 << 100.0 << 21.0;
        QTest::newRow("either order") << 100.0 << 0.0 << 21.0;
        QTest::newRow("same tone") << 42.0 << 42.0 << 1.0;
        QTest::newRow("clamped to 0..100") << -10.0 << 150.0 << 21.0;
    }

    void ratioOfTones() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, ratio);
        // The full name is needed: inside the class, the plain name finds this test slot and hides
        // the function.
        COMPARE_NEAR(talvir::color::ratioOfTones(a, b), ratio, 1e-9);
    }

    // Tone 50 has a Y of about 18.4, or 23.4 with the 5 added. At ratio 3 the partners are about
    // 70.3 and 7.8, both between 5 and 105, so both ways are reachable. At ratio 7 they would be
    // about 164 and 3.3, both outside, so neither is.
    void lighterAndDarker_data() {
        QTest::addColumn<double>("tone");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("lighterReachable");
        QTest::addColumn<bool>("darkerReachable");
        QTest::newRow("mid tone, both ways") << 50.0 << 3.0 << true << true;
        QTest::newRow("dark tone, only lighter") << 10.0 << 4.5 << true << false;
        QTest::newRow("light tone, only darker") << 90.0 << 4.5 << false << true;
        QTest::newRow("neither") << 50.0 << 7.0 << false << false;
        // Tones outside 0..100 have no partner even at a small ratio.
        QTest::newRow("tone below range") << -1.0 << 1.5 << false << false;
        QTest::newRow("tone above range") << 101.0 << 1.5 << false << false;
    }

    // A reachable tone lands 0.4 beyond the exact ratio; an unreachable one is -1, and the
    // unsafe variants give the end of the range instead.
    void lighterAndDarker() {
        QFETCH(double, tone);
        QFETCH(double, ratio);
        QFETCH(bool, lighterReachable);
        QFETCH(bool, darkerReachable);

        const double lighter = lighterTone(tone, ratio);
        const double darker = darkerTone(tone, ratio);
        if (lighterReachable) {
            QVERIFY(lighter > tone);
            // Taking the 0.4 off again gives the tone at the exact ratio, which allows the tight
            // tolerance.
            COMPARE_NEAR(talvir::color::ratioOfTones(lighter - 0.4, tone), ratio, 1e-9);
            QCOMPARE(lighterToneUnsafe(tone, ratio), lighter);
        } else {
            QCOMPARE(lighter, -1.0);
            // This also holds for the rows whose tone is out of range: tone 101 still gets 100
            // here and 0 from the darker variant.
            QCOMPARE(lighterToneUnsafe(tone, ratio), 100.0);
        }
        if (darkerReachable) {
            QVERIFY(darker < tone);
            COMPARE_NEAR(talvir::color::ratioOfTones(darker + 0.4, tone), ratio, 1e-9);
            QCOMPARE(darkerToneUnsafe(tone, ratio), darker);
        } else {
            QCOMPARE(darker, -1.0);
            QCOMPARE(darkerToneUnsafe(tone, ratio), 0.0);
        }
    }

    // The first row meets all the conditions for a disliked colour. Each of the next four changes
    // a single value of it (tone, chroma, or hue to either side), so a broken condition shows up
    // in its own row.
    void dislike_data() {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::addColumn<double>("tone");
        QTest::addColumn<bool>("disliked");
        QTest::newRow("dark yellow-green") << 100.0 << 40.0 << 40.0 << true;
        QTest::newRow("light enough") << 100.0 << 40.0 << 70.0 << false;
        QTest::newRow("too grey") << 100.0 << 10.0 << 40.0 << false;
        QTest::newRow("hue below the band") << 80.0 << 40.0 << 40.0 << false;
        QTest::newRow("hue above the band") << 120.0 << 40.0 << 40.0 << false;
        QTest::newRow("violet seed") << 302.0 << 77.0 << 37.0 << false;
    }

    // Disliked colours come back at tone 70 with their hue and chroma; others unchanged.
    void dislike() {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        QFETCH(double, tone);
        QFETCH(bool, disliked);
        const Hct color = Hct::from(hue, chroma, tone);
        QCOMPARE(isDisliked(color), disliked);
        const Hct fixed = fixIfDisliked(color);
        if (!disliked) {
            QCOMPARE(hexString(fixed.toArgb()), hexString(color.toArgb()));
            return;
        }
        // Built from the hue and chroma the colour reports, not from the row's numbers, so the
        // check holds even where Hct::from had to settle for other values.
        QCOMPARE(hexString(fixed.toArgb()),
                 hexString(Hct::from(color.hue(), color.chroma(), 70.0).toArgb()));
        // Half a tone leaves room for the steps between 8-bit colours, few of which lie at exactly
        // 70.
        COMPARE_NEAR(fixed.tone(), 70.0, 0.5);
        // A fixed colour must pass the test itself, so fixing it a second time changes nothing.
        QVERIFY(!isDisliked(fixed));
    }
};

// No application object is created, as these tests need neither an event loop nor a window. The
// moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestColorDerivation)
#include "tst_color_derivation.moc"
