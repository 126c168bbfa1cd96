#include <QSet>
#include <QtTest>

#include "color_reference.h"
#include "talvir/color/contrast.h"
#include "talvir/color/scheme.h"

using namespace talvir::color;

namespace {

Argb referenceSeed() {
    return argbFromHexString(colorReference()["seed"].toString());
}

// The reference's light schemes, resolved once; `key` names them as the reference does.
const DynamicScheme& referenceDynamicScheme(const QString& key) {
    static const DynamicScheme fidelity =
        fidelityDynamicScheme(Hct::fromArgb(referenceSeed()), false, 0.0);
    static const DynamicScheme tonalSpot =
        tonalSpotDynamicScheme(Hct::fromArgb(referenceSeed()), false, 0.0);
    return key == u"fidelityLight" ? fidelity : tonalSpot;
}

const Scheme& referenceScheme(const QString& key) {
    static const Scheme fidelity = schemeFidelity(referenceSeed(), false, 0.0);
    static const Scheme tonalSpot = schemeTonalSpot(referenceSeed(), false, 0.0);
    return key == u"fidelityLight" ? fidelity : tonalSpot;
}

const QStringList kReferenceSchemes = {QStringLiteral("fidelityLight"),
                                       QStringLiteral("tonalSpotLight")};

// One row per reference scheme and role, with the role's index into schemeRoles().
void addRoleRows() {
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("role");
    for (const QString& scheme : kReferenceSchemes) {
        for (int i = 0; i < int(schemeRoles().size()); ++i) {
            QTest::addRow("%s/%s", qPrintable(scheme), schemeRoles()[i].name.data()) << scheme << i;
        }
    }
}

}  // namespace

class TestColorScheme : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!colorReference().isEmpty()); }

    // The scheme has exactly the roles the reference lists, no more and no fewer.
    void rolesMatchTheReference() {
        QSet<QString> ours;
        for (const SchemeRole& role : schemeRoles()) {
            ours.insert(QString::fromUtf8(role.name.data(), qsizetype(role.name.size())));
        }
        QCOMPARE(ours.size(), qsizetype(schemeRoles().size()));
        for (const QString& scheme : kReferenceSchemes) {
            const QStringList keys = colorReference()[scheme]["roles"].toObject().keys();
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()), ours);
        }
    }

    void roleColors_data() { addRoleRows(); }

    // Every role of the generated scheme is exactly the reference colour.
    void roleColors() {
        QFETCH(QString, scheme);
        QFETCH(int, role);
        const SchemeRole& entry = schemeRoles()[role];
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        const QString expected = colorReference()[scheme]["roles"][name].toString();
        QCOMPARE(hexString(referenceScheme(scheme).*entry.field), expected);
    }

    void roleTones_data() { addRoleRows(); }

    // The tone each role asks for, and the tone it ends at after the contrast rules.
    void roleTones() {
        QFETCH(QString, scheme);
        QFETCH(int, role);
        const SchemeRole& entry = schemeRoles()[role];
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        const QJsonObject expected = colorReference()[scheme]["roleDetail"][name].toObject();
        QVERIFY(!expected.isEmpty());
        const DynamicScheme& dynamicScheme = referenceDynamicScheme(scheme);
        COMPARE_NEAR(entry.role().tone(dynamicScheme), expected["nominalTone"].toDouble(), 1e-9);
        COMPARE_NEAR(entry.role().getTone(dynamicScheme), expected["resolvedTone"].toDouble(),
                     1e-9);
    }

    void contentContrast_data() {
        QTest::addColumn<bool>("fidelity");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<double>("contrastLevel");
        for (const bool fidelity : {true, false}) {
            for (const bool dark : {false, true}) {
                for (const double level : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
                    QTest::addRow("%s %s %.1f", fidelity ? "fidelity" : "tonal spot",
                                  dark ? "dark" : "light", level)
                        << fidelity << dark << level;
                }
            }
        }
    }

    // In light and dark schemes alike, every role stands out from the role beneath it by at
    // least the ratio its contrast curve asks for; where no tone reaches that ratio, it takes
    // the end of the tone range that comes nearest (light content may win by a hair).
    void contentContrast() {
        QFETCH(bool, fidelity);
        QFETCH(bool, dark);
        QFETCH(double, contrastLevel);
        const Hct seed = Hct::fromArgb(referenceSeed());
        const DynamicScheme scheme = fidelity ? fidelityDynamicScheme(seed, dark, contrastLevel)
                                              : tonalSpotDynamicScheme(seed, dark, contrastLevel);
        for (const SchemeRole& entry : schemeRoles()) {
            const DynamicColor& role = entry.role();
            if (role.background == nullptr) {
                continue;
            }
            const double tone = role.getTone(scheme);
            const double needed = role.contrastCurve->get(contrastLevel);
            for (const auto background : {role.background, role.secondBackground}) {
                if (background == nullptr) {
                    continue;
                }
                const double bgTone = background(scheme).getTone(scheme);
                const double ratio = ratioOfTones(tone, bgTone);
                const double best = std::max(ratioOfTones(0, bgTone), ratioOfTones(100, bgTone));
                QVERIFY2(ratio >= needed || (best < needed && ratio >= best - 0.1),
                         qPrintable(QStringLiteral("%1 at tone %2 on %3 at tone %4: %5 < %6")
                                        .arg(entry.name.data())
                                        .arg(tone)
                                        .arg(background(scheme).name.data())
                                        .arg(bgTone)
                                        .arg(ratio)
                                        .arg(needed)));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
