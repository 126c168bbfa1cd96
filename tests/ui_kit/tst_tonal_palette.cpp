/*
 * Checks tonal palettes against a JSON reference and against values worked out in the tests. The
 * reference rows carry only names; referenceScheme and paletteNamed turn them into a palette of a
 * scheme generated from the reference seed. The other tests build palettes directly from a hue and
 * chroma or from a colour. initTestCase has to pass first, since Qt Test runs no test after it
 * fails.
 */
#include <QtTest>

#include "color_reference.h"
#include "talvir/color/scheme.h"
#include "talvir/color/tonal_palette.h"

using namespace talvir::color;

namespace {

constexpr double kTolerance = 1e-6;

// The light schemes of the reference seed, made once.
const Scheme& referenceScheme(const QString& key) {
    // These statics are initialised in order at the first call, so the seed is ready for both
    // schemes. They live until the program ends, which keeps the returned references valid.
    static const Argb seed = argbFromHexString(colorReference()["seed"].toString());
    static const Scheme fidelity = schemeFidelity(seed, false, 0.0);
    static const Scheme tonalSpot = schemeTonalSpot(seed, false, 0.0);
    // Every key other than "fidelityLight" gets the tonal spot scheme, so a misspelt key would go
    // unnoticed here.
    return key == u"fidelityLight" ? fidelity : tonalSpot;
}

const TonalPalette& paletteNamed(const Scheme& scheme, const QString& name) {
    if (name == u"primary") {
        return scheme.primaryPalette;
    }
    if (name == u"secondary") {
        return scheme.secondaryPalette;
    }
    if (name == u"tertiary") {
        return scheme.tertiaryPalette;
    }
    if (name == u"neutral") {
        return scheme.neutralPalette;
    }
    if (name == u"neutralVariant") {
        return scheme.neutralVariantPalette;
    }
    // A reference has to be returned whatever the name, so an unknown one gets the error palette
    // too, but with a warning.
    if (name != u"error") {
        qWarning() << "no palette" << name;
    }
    return scheme.errorPalette;
}

}  // namespace

class TestTonalPalette : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!colorReference().isEmpty()); }

    void palettes_data() {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("palette");
        for (const QString& scheme :
             {QStringLiteral("fidelityLight"), QStringLiteral("tonalSpotLight")}) {
            const QJsonObject palettes = colorReference()[scheme]["palettes"].toObject();
            // Six matches the names that paletteNamed knows. A failure here returns at once, so no
            // further rows are added.
            QCOMPARE(palettes.size(), 6);
            for (const QString& palette : palettes.keys()) {
                QTest::addRow("%s/%s", qPrintable(scheme), qPrintable(palette))
                    << scheme << palette;
            }
        }
    }

    // Hue, chroma and key colour of the palette, and every listed tone exactly.
    void palettes() {
        QFETCH(QString, scheme);
        QFETCH(QString, palette);
        const QJsonObject expected = colorReference()[scheme]["palettes"][palette].toObject();
        const TonalPalette& actual = paletteNamed(referenceScheme(scheme), palette);

        COMPARE_NEAR(actual.hue(), expected["paletteHue"].toDouble(), kTolerance);
        COMPARE_NEAR(actual.chroma(), expected["paletteChroma"].toDouble(), kTolerance);

        const QJsonObject key = expected["keyColor"].toObject();
        // Hex strings are compared exactly, while the doubles below are allowed the tolerance.
        QCOMPARE(hexString(actual.keyColor().toArgb()), key["hex"].toString());
        COMPARE_NEAR(actual.keyColor().hue(), key["hue"].toDouble(), kTolerance);
        COMPARE_NEAR(actual.keyColor().chroma(), key["chroma"].toDouble(), kTolerance);
        COMPARE_NEAR(actual.keyColor().tone(), key["tone"].toDouble(), kTolerance);

        const QJsonObject tones = expected["tones"].toObject();
        // Without this check a missing palette or an empty list would skip the loop and pass.
        QVERIFY(!tones.isEmpty());
        for (auto it = tones.begin(); it != tones.end(); ++it) {
            // The JSON keys are tones written as text. Text that is not a number would become 0
            // and be compared with tone 0.
            const double tone = it.key().toDouble();
            QVERIFY2(hexString(actual.tone(tone)) == it.value().toString(),
                     qPrintable(
                         QStringLiteral("tone %1: %2, expected %3")
                             .arg(it.key(), hexString(actual.tone(tone)), it.value().toString())));
        }
    }

    void keyColorSearch_data() {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::newRow("held at tone 50") << 302.0 << 40.0;
        QTest::newRow("yellow, held only in light tones") << 100.0 << 60.0;
        QTest::newRow("blue, held only in dark tones") << 282.0 << 85.0;
        QTest::newRow("yellow, held nowhere") << 100.0 << 150.0;
        QTest::newRow("blue, held nowhere") << 282.0 << 150.0;
    }

    // The key colour sits at the whole tone nearest 50 whose gamut holds the chroma, or at the
    // chroma peak where no tone does.
    void keyColorSearch() {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        // -1 means that no tone holding the chroma has been found yet.
        int nearest = -1;
        int peak = 0;
        double peakChroma = -1;
        for (int tone = 0; tone <= 100; ++tone) {
            // No tone is expected to hold a chroma of 200, so what comes back is taken as the most
            // that this hue allows at this tone.
            const double maxChroma = Hct::from(hue, 200.0, tone).chroma();
            // The 0.01 leaves room for rounding. The strict comparison keeps the first of two
            // equally near tones: with 45 and 55 both 5 away from 50, the rising loop stays with
            // 45.
            if (maxChroma >= chroma - 0.01 &&
                (nearest < 0 || std::abs(tone - 50) < std::abs(nearest - 50))) {
                nearest = tone;
            }
            if (maxChroma > peakChroma) {
                peakChroma = maxChroma;
                peak = tone;
            }
        }
        // For example, the row with hue 100 and chroma 150 is meant to leave nearest at -1, so the
        // tone of the peak is used.
        const int expectedTone = nearest >= 0 ? nearest : peak;
        const TonalPalette palette = TonalPalette::fromHueAndChroma(hue, chroma);
        QCOMPARE(hexString(palette.keyColor().toArgb()),
                 hexString(Hct::from(hue, chroma, expectedTone).toArgb()));
    }

    // A palette made from a colour keeps that very colour as its key and at its tone.
    void fromHctKeepsTheColor() {
        const Hct color = Hct::fromArgb(0xFF8F4200);
        const TonalPalette palette = TonalPalette::fromHct(color);
        QCOMPARE(hexString(palette.keyColor().toArgb()), QStringLiteral("#FF8F4200"));
        // The colour's own tone need not be a whole number, so tone() must not round what it is
        // given.
        QCOMPARE(hexString(palette.tone(color.tone())), QStringLiteral("#FF8F4200"));
    }

    // Tones 0 and 100 are black and white whatever the hue and chroma.
    void endsAreBlackAndWhite_data() {
        QTest::addColumn<double>("hue");
        QTest::addColumn<double>("chroma");
        QTest::newRow("grey") << 0.0 << 0.0;
        QTest::newRow("violet") << 302.0 << 77.0;
        QTest::newRow("beyond any gamut") << 120.0 << 200.0;
    }

    void endsAreBlackAndWhite() {
        QFETCH(double, hue);
        QFETCH(double, chroma);
        const TonalPalette palette = TonalPalette::fromHueAndChroma(hue, chroma);
        QCOMPARE(hexString(palette.tone(0)), QStringLiteral("#FF000000"));
        QCOMPARE(hexString(palette.tone(100)), QStringLiteral("#FFFFFFFF"));
    }
};

// No application object is created, as nothing here needs one. The class is declared in this
// source file, so the moc output has to be included below it.
QTEST_APPLESS_MAIN(TestTonalPalette)
#include "tst_tonal_palette.moc"
