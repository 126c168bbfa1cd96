/*
 * Checks the conversions between sRGB, CAM16, HCT, Lab and L*. Forward results are compared with
 * the reference JSON for a handful of listed colours, and inverse conversions must lead back to
 * the very colour they started from. The solver and Lab round trips sweep a grid over the whole
 * sRGB cube and gather their mismatches before failing, while the other tests stop at the first
 * one.
 */
#include <QJsonArray>
#include <QtTest>

#include "color_reference.h"
#include "talvir/color/cam16.h"
#include "talvir/color/hct.h"
#include "talvir/color/lab.h"
#include "talvir/color/lstar.h"
#include "talvir/color/viewing_conditions.h"

using namespace talvir::color;

namespace {

constexpr double kTolerance = 1e-6;

// Every colour whose channels are multiples of `step`, 255 included.
template <typename F>
void forEachColor(int step, F&& visit) {
    // The step must be positive, and must divide 255 for the end of the range to be visited. Step
    // 5 gives 52 levels per channel and 140,608 colours; step 15 gives 18 levels and 5,832
    // colours.
    for (int r = 0; r <= 255; r += step) {
        for (int g = 0; g <= 255; g += step) {
            for (int b = 0; b <= 255; b += step) {
                visit(argbFromRgb(r, g, b));
            }
        }
    }
}

}  // namespace

class TestColorSpace : public QObject {
    Q_OBJECT

private slots:
    // Stops the run when the reference is missing; otherwise plainColors would have no rows and
    // the viewing conditions would be compared with zeros.
    void initTestCase() { QVERIFY(!colorReference().isEmpty()); }

    void hexFormatting_data() {
        QTest::addColumn<quint32>("argb");
        QTest::addColumn<QString>("hex");
        QTest::newRow("seed") << quint32(0xFF6D28D9) << "#FF6D28D9";
        // Leading zeros must be kept, so that the text has eight digits even for the value 0.
        QTest::newRow("transparent") << quint32(0x00000000) << "#00000000";
        // Eight different digits, so two swapped channels or digits cannot go unnoticed.
        QTest::newRow("each channel") << quint32(0x12ABCDEF) << "#12ABCDEF";
    }

    void hexFormatting() {
        QFETCH(quint32, argb);
        QFETCH(QString, hex);
        QCOMPARE(hexString(argb), hex);
    }

    void defaultViewingConditions() {
        const QJsonObject expected = colorReference()["defaultViewingConditions"].toObject();
        const ViewingConditions& vc = ViewingConditions::standard();
        COMPARE_NEAR(vc.n, expected["n"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.aw, expected["aw"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.nbb, expected["nbb"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.ncb, expected["ncb"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.c, expected["c"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.nc, expected["nc"].toDouble(), kTolerance);
        const QJsonArray rgbD = expected["rgbD"].toArray();
        // Checked before the loop, as reading past the end of a QJsonArray yields 0 and not an
        // error.
        QCOMPARE(rgbD.size(), 3);
        for (int i = 0; i < 3; ++i) {
            COMPARE_NEAR(vc.rgbD[i], rgbD[i].toDouble(), kTolerance);
        }
        COMPARE_NEAR(vc.fl, expected["fl"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.fLRoot, expected["fLRoot"].toDouble(), kTolerance);
        COMPARE_NEAR(vc.z, expected["z"].toDouble(), kTolerance);
    }

    void plainColors_data() {
        QTest::addColumn<QString>("hex");
        const QJsonObject colors = colorReference()["plainColours"].toObject();
        // An empty object would add no rows, and the tests that use them would compare nothing.
        QVERIFY(!colors.isEmpty());
        for (const QString& hex : colors.keys()) {
            QTest::newRow(qPrintable(hex)) << hex;
        }
    }

    // CAM16 and HCT of a colour, measured forwards.
    void plainColors() {
        QFETCH(QString, hex);
        const QJsonObject expected = colorReference()["plainColours"][hex].toObject();
        const QJsonObject expectedCam = expected["cam16"].toObject();
        const Argb argb = argbFromHexString(hex);

        const Hct hct = Hct::fromArgb(argb);
        COMPARE_NEAR(hct.hue(), expected["hue"].toDouble(), kTolerance);
        COMPARE_NEAR(hct.chroma(), expected["chroma"].toDouble(), kTolerance);
        COMPARE_NEAR(hct.tone(), expected["tone"].toDouble(), kTolerance);
        // The key is both the input and the expected output, so the reference must spell it as
        // hexString does, with upper-case digits.
        QCOMPARE(hexString(hct.toArgb()), hex);

        const Cam16 cam = Cam16::fromArgb(argb);
        // Hue and chroma are the same numbers in HCT and CAM16, so both are held to one pair of
        // reference values; only the other CAM16 measures have an object of their own.
        COMPARE_NEAR(cam.hue, expected["hue"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.chroma, expected["chroma"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.j, expectedCam["j"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.q, expectedCam["q"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.m, expectedCam["m"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.s, expectedCam["s"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.jstar, expectedCam["jstar"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.astar, expectedCam["astar"].toDouble(), kTolerance);
        COMPARE_NEAR(cam.bstar, expectedCam["bstar"].toDouble(), kTolerance);
    }

    void cam16Inverse_data() { plainColors_data(); }

    // Each way of describing a CAM16 colour leads back to the same sRGB colour.
    void cam16Inverse() {
        QFETCH(QString, hex);
        const Argb argb = argbFromHexString(hex);
        const Cam16 cam = Cam16::fromArgb(argb);
        QCOMPARE(hexString(cam.toArgb()), hex);
        QCOMPARE(hexString(Cam16::fromJch(cam.j, cam.chroma, cam.hue).toArgb()), hex);
        const Cam16 fromUcs = Cam16::fromUcs(cam.jstar, cam.astar, cam.bstar);
        QCOMPARE(hexString(fromUcs.toArgb()), hex);
        // Hex text has 8 bits per channel and would hide a small drift, so the values rebuilt from
        // the UCS coordinates are compared directly too.
        COMPARE_NEAR(fromUcs.chroma, cam.chroma, 1e-9);
        COMPARE_NEAR(fromUcs.j, cam.j, 1e-9);
    }

    // The solver, asked for an sRGB colour's own hue, chroma and tone, finds that colour.
    void solverRoundTrip() {
        // Failures are collected because a QVERIFY inside the lambda would only return from the
        // lambda, and the sweep would go on.
        QStringList failures;
        forEachColor(5, [&](Argb argb) {
            const Hct hct = Hct::fromArgb(argb);
            const Argb solved = Hct::from(hct.hue(), hct.chroma(), hct.tone()).toArgb();
            if (solved != argb) {
                failures << QStringLiteral("%1 -> %2").arg(hexString(argb), hexString(solved));
            }
        });
        // Shows the first ten mismatches, enough to see a pattern without flooding the log.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u", ")));
    }

    void lstarRoundTrip() {
        // Covers all 256 greys, since L* alone can restore only a colour without chroma.
        for (int level = 0; level <= 255; ++level) {
            const Argb grey = argbFromRgb(level, level, level);
            QCOMPARE(hexString(argbFromLstar(lstarFromArgb(grey))), hexString(grey));
        }
        // 0.5 is exact in binary, so the loop does reach 100. The values 0 and 0.5 fall in the
        // straight part of the L* curve near black, the others in its cube root part.
        for (double y = 0; y <= 100; y += 0.5) {
            COMPARE_NEAR(yFromLstar(lstarFromY(y)), y, 1e-9);
        }
        COMPARE_NEAR(lstarFromY(100), 100.0, 1e-9);
        COMPARE_NEAR(lstarFromY(0), 0.0, 1e-9);
    }

    void labRoundTrip() {
        QStringList failures;
        // A coarser grid than the solver's, still with black, white and the pure primaries on it.
        forEachColor(15, [&](Argb argb) {
            const Argb back = argbFromLab(labFromArgb(argb));
            if (back != argb) {
                failures << QStringLiteral("%1 -> %2").arg(hexString(argb), hexString(back));
            }
        });
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u", ")));
        // White fixes the scale: l at 100, with a and b near 0 under a looser limit.
        const Lab white = labFromArgb(0xFFFFFFFF);
        COMPARE_NEAR(white.l, 100.0, 1e-6);
        COMPARE_NEAR(white.a, 0.0, 1e-2);
        COMPARE_NEAR(white.b, 0.0, 1e-2);
    }
};

QTEST_APPLESS_MAIN(TestColorSpace)
#include "tst_color_space.moc"
