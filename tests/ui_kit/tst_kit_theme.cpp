/*
 * Checks the light theme's colours, tones, type scale, component styles and fonts, first as C++
 * values and then as QML items see them in a KitView. Colours are turned into eight-digit hex
 * strings with alpha first, so a wrong alpha fails a comparison as a wrong hue does. The expected
 * scheme comes from two sources: the replacement table here, and the colour reference for the
 * roles that table leaves out. Tests that install a theme do so on the engine of their own view,
 * and the order of install, show and lookup matters there.
 */
#include "tst_kit_theme.h"

#include <QFontInfo>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QRawFont>
#include <QtTest>

#include "color_reference.h"
#include "kit_view.h"
#include "talvir/color/scheme.h"
#include "theme/fonts.h"
#include "theme/theme.h"

using namespace talvir::ui;

namespace {

// Expected values are upper-case text such as "#146D28D9", where 14 is the alpha, so a failed
// comparison prints both colours in a readable form.
QString argbHex(const QColor& color) {
    return hexString(color.rgba());
}

// A role of the scheme by name, through the gadget QML reads it from.
QColor roleOf(const TalvirColorScheme& scheme, const char* name) {
    // The scheme is read by pointer as a gadget, so the lookup also proves that the role is
    // declared as a property under this name.
    const QMetaObject& meta = TalvirColorScheme::staticMetaObject;
    const int index = meta.indexOfProperty(name);
    // An unknown name gives index -1 and ends as an invalid QColor, without reading through a bad
    // index.
    return index < 0 ? QColor() : meta.property(index).readOnGadget(&scheme).value<QColor>();
}

// These keys divide the roles between two tests: replacedRoles checks the ones listed, and
// generatedRolesKeepTheReference skips them. Adding a role here therefore moves it from the
// reference to the value written beside it.
const QHash<QString, QString>& replacements() {
    static const QHash<QString, QString> roles = {
        {"primary", "#FF6D28D9"},
        {"surface", "#FFFFFFFF"},
        {"onSurface", "#FF0F172A"},
        {"onSurfaceVariant", "#FF64748B"},
        {"surfaceContainerLowest", "#FFFFFFFF"},
        {"surfaceContainerLow", "#FFF8FAFC"},
        {"surfaceContainer", "#FFF1F5F9"},
        {"surfaceContainerHigh", "#FFF1F5F9"},
        {"surfaceContainerHighest", "#FFE2E8F0"},
        {"outlineVariant", "#FFE2E8F0"},
        {"error", "#FFDC2626"},
        {"onError", "#FFFFFFFF"},
    };
    return roles;
}

// One expected tone, its three colours written as argbHex prints them.
struct ToneRow {
    TalvirTone tone;
    const char* foreground;
    const char* background;
    const char* border;
};

// Primary is the row with translucent colours: its background and border are the foreground's
// 6D28D9 at alpha 0x14 and 0x40. The other rows are opaque throughout.
const ToneRow kLightTones[] = {
    {TalvirTone::Neutral, "#FF334155", "#FFF1F5F9", "#FFE2E8F0"},
    {TalvirTone::Primary, "#FF6D28D9", "#146D28D9", "#406D28D9"},
    {TalvirTone::Success, "#FF047857", "#FFECFDF5", "#FFA7F3D0"},
    {TalvirTone::Warning, "#FFB45309", "#FFFFFBEB", "#FFFDE68A"},
    {TalvirTone::Danger, "#FFB91C1C", "#FFFEF2F2", "#FFFECACA"},
    {TalvirTone::Info, "#FF0369A1", "#FFF0F9FF", "#FFBAE6FD"},
};

}  // namespace

// Qt Test runs this before the other tests and skips them if it fails, so an unreadable reference
// shows as one failure here and not as one for each role.
void TestKitTheme::initTestCase() {
    QVERIFY(!colorReference().isEmpty());
}

void TestKitTheme::replacedRoles_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("expected");
    // begin() and end() come from separate calls, which is valid because replacements() returns a
    // reference to one static hash. Returned by value, they would belong to different containers.
    for (auto it = replacements().begin(); it != replacements().end(); ++it) {
        QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
    }
}

void TestKitTheme::replacedRoles() {
    QFETCH(QString, role);
    QFETCH(QString, expected);
    // The bytes behind qPrintable last until the end of the full expression, long enough for the
    // lookup by name.
    QCOMPARE(argbHex(roleOf(TalvirTheme::light().color, qPrintable(role))), expected);
}

void TestKitTheme::generatedRolesKeepTheReference_data() {
    QTest::addColumn<QString>("role");
    for (const auto& entry : talvir::color::schemeRoles()) {
        // The name is handed over with its length, so nothing here depends on a terminating zero.
        const QString name = QString::fromUtf8(entry.name.data(), qsizetype(entry.name.size()));
        if (!replacements().contains(name))
            QTest::newRow(qPrintable(name)) << name;
    }
}

// Every role not replaced is the generated fidelity colour of the seed (onPrimary among them).
void TestKitTheme::generatedRolesKeepTheReference() {
    QFETCH(QString, role);
    // A missing key at any level gives an undefined JSON value, which toString() turns into an
    // empty string. The check below then reports the gap in the reference before any colour is
    // compared.
    const QString expected = colorReference()["fidelityLight"]["roles"][role].toString();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(argbHex(roleOf(TalvirTheme::light().color, qPrintable(role))), expected);
}

// The kit carries its seed's scheme written out; it must be what the generator makes of the seed,
// every role (the replaced ones too), so that a new seed or a change to the generator shows here.
void TestKitTheme::writtenOutSeedSchemeIsTheGeneratedOne() {
    // The generator runs here, at test time, and is compared with the constants directly, without
    // the reference file.
    const talvir::color::Scheme generated = talvir::color::schemeFidelity(kTalvirSeed, false, 0.0);
    const TalvirColorScheme written = talvirSeedScheme();
    // Mismatches are collected and reported together, since a changed seed is likely to move many
    // roles at once.
    QStringList differing;
    for (const auto& entry : talvir::color::schemeRoles()) {
        // QByteArray copies the name and ends it with a zero, which the property lookup needs from
        // constData().
        const QByteArray name(entry.name.data(), qsizetype(entry.name.size()));
        // The generated side is read through a pointer to member and the written side by property
        // name, so a property bound to the wrong field shows up as well.
        const QString expected = hexString(generated.*entry.field);
        const QString actual = argbHex(roleOf(written, name.constData()));
        if (actual != expected)
            differing << QStringLiteral("%1: %2, generated %3")
                             .arg(QLatin1String(name), actual, expected);
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
}

void TestKitTheme::lightPaletteTones_data() {
    QTest::addColumn<int>("tone");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    for (const ToneRow& row : kLightTones) {
        // The tone travels as an int, as QML passes it, and the row is named by its enumeration
        // key so that a failure names the tone.
        QTest::newRow(QMetaEnum::fromType<TalvirTone>().valueToKey(int(row.tone)))
            << int(row.tone) << row.foreground << row.background << row.border;
    }
}

void TestKitTheme::lightPaletteTones() {
    QFETCH(int, tone);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QFETCH(QString, border);
    // The palette is copied out of the theme's optional, so it does not depend on how long the
    // returned theme lives. The dereference needs a light theme that has a palette, which
    // themeCarriesTheSeedPalette checks.
    const TalvirPalette palette = *TalvirTheme::light().palette;
    const TalvirToneColors colors = palette.tone(static_cast<TalvirTone>(tone));
    QCOMPARE(argbHex(colors.foreground()), foreground);
    QCOMPARE(argbHex(colors.background()), background);
    QCOMPARE(argbHex(colors.border()), border);
    // The QML face (a member index) gives the same colours.
    QCOMPARE(palette.tone(tone), colors);
    // These two belong to the palette and not to a tone, so they are the same in each row. They
    // equal the replaced outlineVariant and onSurfaceVariant roles.
    QCOMPARE(argbHex(palette.border()), QStringLiteral("#FFE2E8F0"));
    QCOMPARE(argbHex(palette.muted()), QStringLiteral("#FF64748B"));
}

// QML hands tones over as numbers; one outside the enumeration must not read past the tones.
void TestKitTheme::toneIndexOutsideTheEnumerationIsNeutral() {
    const TalvirPalette palette = *TalvirTheme::light().palette;
    // The six tones have the indexes 0 to 5, so -1 and 6 are the nearest values outside on either
    // side, and 1000 lies far beyond.
    for (const int index : {-1, 6, 1000}) {
        QCOMPARE(palette.tone(index), palette.tone(TalvirTone::Neutral));
    }
    // The free function used for icons has to fall back too: 42 becomes a tone that has an icon
    // name.
    QCOMPARE(toneIconName(toneFromIndex(42)), QStringLiteral("info_outline"));
}

// Only the primary tone follows the colour given; alpha 0.08 and 0.25 round to 0x14 and 0x40.
void TestKitTheme::lightPaletteFollowsItsPrimary() {
    // QColor built from a plain RGB number ignores the alpha bits and is opaque, hence the FF in
    // the foreground below.
    const TalvirPalette teal = TalvirPalette::light(QColor(0x0F766E));
    const TalvirToneColors primary = teal.tone(TalvirTone::Primary);
    QCOMPARE(argbHex(primary.foreground()), QStringLiteral("#FF0F766E"));
    // 0.08 of 255 is 20.4, rounded to 20 or 0x14; for the border, 0.25 of 255 is 63.75, rounded to
    // 64 or 0x40.
    QCOMPARE(argbHex(primary.background()), QStringLiteral("#140F766E"));
    QCOMPARE(argbHex(primary.border()), QStringLiteral("#400F766E"));
    // A second palette with another primary gives the comparison: a tone that took anything from
    // its primary would differ between the two.
    const TalvirPalette violet = TalvirPalette::light(QColor(0x6D28D9));
    for (const TalvirTone tone : {TalvirTone::Neutral, TalvirTone::Success, TalvirTone::Warning,
                                  TalvirTone::Danger, TalvirTone::Info}) {
        QCOMPARE(teal.tone(tone), violet.tone(tone));
    }
}

void TestKitTheme::themeCarriesTheSeedPalette() {
    const TalvirTheme theme = TalvirTheme::light();
    QVERIFY(theme.palette.has_value());
    // The palette's primary is the same 6D28D9 as the replaced primary role, so controls coloured
    // from either one match.
    QCOMPARE(*theme.palette, TalvirPalette::light(QColor(0x6D28D9)));
    QCOMPARE(argbHex(theme.pageBackground), QStringLiteral("#FFF8FAFC"));
    QCOMPARE(theme.fontFamily, QStringLiteral("packages/talvir_ui/Inter"));
    QCOMPARE(theme.pageTransitionDuration, 0);
    // Pure: every call gives the same theme.
    QCOMPARE(TalvirTheme::light().color, theme.color);
}

void TestKitTheme::paletteOfAViewFollowsItsTheme() {
    KitView view;
    QVERIFY(view.show("import QtQuick\nItem { Item { objectName: \"inner\" } }"));
    QQuickItem* inner = view.find(QStringLiteral("inner"));
    QVERIFY(inner);
    // This must come before the install below, while the engine still has no theme of its own.
    QCOMPARE(TalvirPalette::of(inner), *TalvirTheme::light().palette);

    // Only the palette changes and color.primary stays violet, so the B45309 read back shows that
    // a palette set on the theme wins over its primary role. The item is the same one as before,
    // so the lookup has to follow the engine's current theme.
    TalvirTheme custom = TalvirTheme::light();
    custom.palette = TalvirPalette::light(QColor(0xB45309));
    TalvirTheme::install(view.engine(), custom);
    QCOMPARE(argbHex(TalvirPalette::of(inner).tone(TalvirTone::Primary).foreground()),
             QStringLiteral("#FFB45309"));
    // An object outside any QML engine gets the kit's light theme.
    QObject loose;
    QCOMPARE(TalvirPalette::of(&loose), *TalvirTheme::light().palette);
}

void TestKitTheme::paletteOfAThemeWithoutOneComesFromItsPrimary() {
    KitView view;
    TalvirTheme bare = TalvirTheme::light();
    // With the optional empty, the palette has to be derived from color.primary, set to teal on
    // the next line.
    bare.palette.reset();
    bare.color.primary = QColor(0x0F766E);
    // Installed before the QML is loaded, so its bindings already see this theme when they are
    // first evaluated.
    TalvirTheme::install(view.engine(), bare);
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Item {
    objectName: "root"
    readonly property color viaOf: TalvirPalette.of(this).tone(TalvirTone.Primary).border
    readonly property color viaTheme: TalvirTheme.palette.tone(TalvirTone.Primary).background
    readonly property color danger: TalvirPalette.of(this).tone(TalvirTone.Danger).foreground
})"));
    const TalvirPalette palette = TalvirPalette::of(view.root());
    QCOMPARE(palette, TalvirPalette::light(QColor(0x0F766E)));
    // The derived palette reaches QML by both routes: the border through TalvirPalette.of with
    // alpha 0x40, the background through TalvirTheme.palette with alpha 0x14. Danger keeps its
    // fixed colour, as it does not follow the primary.
    QCOMPARE(argbHex(view.root()->property("viaOf").value<QColor>()), QStringLiteral("#400F766E"));
    QCOMPARE(argbHex(view.root()->property("viaTheme").value<QColor>()),
             QStringLiteral("#140F766E"));
    QCOMPARE(argbHex(view.root()->property("danger").value<QColor>()), QStringLiteral("#FFB91C1C"));
}

void TestKitTheme::paletteAndTonesInQml() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
Item {
    readonly property color primary: TalvirTheme.color.primary
    readonly property color textOnPrimary: TalvirTheme.color.onPrimary
    readonly property color light: TalvirPalette.light("#0369A1").tone(TalvirTone.Primary).border
    readonly property color dangerForeground: TalvirTheme.palette.tone(TalvirTone.Danger).foreground
    readonly property int infoIndex: TalvirTone.Info
    readonly property string warningIcon: TalvirTheme.toneIcon(TalvirTone.Warning)
    readonly property color page: TalvirTheme.pageBackground
})"));
    QObject* root = view.root();
    QCOMPARE(argbHex(root->property("primary").value<QColor>()), QStringLiteral("#FF6D28D9"));
    // onPrimary is not in the replacement table, so its expected value is taken from the
    // reference.
    QCOMPARE(argbHex(root->property("textOnPrimary").value<QColor>()),
             colorReference()["fidelityLight"]["roles"]["onPrimary"].toString());
    // QML passes the colour as a string; the primary tone's border is that colour at alpha 0x40.
    QCOMPARE(argbHex(root->property("light").value<QColor>()), QStringLiteral("#400369A1"));
    QCOMPARE(argbHex(root->property("dangerForeground").value<QColor>()),
             QStringLiteral("#FFB91C1C"));
    // The number QML sees for the last tone, which makes 6 the first index out of range.
    QCOMPARE(root->property("infoIndex").toInt(), 5);
    QCOMPARE(root->property("warningIcon").toString(), QStringLiteral("warning_amber"));
    QCOMPARE(argbHex(root->property("page").value<QColor>()), QStringLiteral("#FFF8FAFC"));
}

void TestKitTheme::typeScaleOnRealText_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("letterSpacing");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<QString>("color");
    // The onSurface colour, shared by the styles below except bodySmall, which takes the muted
    // onSurfaceVariant.
    const QString text = QStringLiteral("#FF0F172A");
    QTest::newRow("displayLarge") << "displayLarge" << 48 << 700 << -1.0 << 56 << text;
    QTest::newRow("displayMedium") << "displayMedium" << 36 << 700 << -0.8 << 44 << text;
    QTest::newRow("displaySmall") << "displaySmall" << 30 << 700 << -0.6 << 36 << text;
    QTest::newRow("headlineLarge") << "headlineLarge" << 28 << 700 << -0.5 << 36 << text;
    QTest::newRow("headlineMedium") << "headlineMedium" << 24 << 700 << -0.4 << 32 << text;
    QTest::newRow("headlineSmall") << "headlineSmall" << 20 << 600 << -0.2 << 28 << text;
    QTest::newRow("titleLarge") << "titleLarge" << 18 << 600 << 0.0 << 28 << text;
    QTest::newRow("titleMedium") << "titleMedium" << 16 << 600 << 0.0 << 24 << text;
    QTest::newRow("titleSmall") << "titleSmall" << 14 << 600 << 0.0 << 20 << text;
    QTest::newRow("bodyLarge") << "bodyLarge" << 16 << 400 << 0.0 << 24 << text;
    QTest::newRow("bodyMedium") << "bodyMedium" << 14 << 400 << 0.0 << 20 << text;
    QTest::newRow("bodySmall") << "bodySmall" << 12 << 400 << 0.0 << 16 << "#FF64748B";
    QTest::newRow("labelLarge") << "labelLarge" << 14 << 500 << 0.0 << 20 << text;
    QTest::newRow("labelMedium") << "labelMedium" << 12 << 500 << 0.0 << 16 << text;
    QTest::newRow("labelSmall") << "labelSmall" << 11 << 500 << 0.0 << 16 << text;
    QTest::newRow("buttonLabel") << "buttonLabel" << 14 << 600 << 0.0 << 20 << text;
}

// Each style on a real Text: the font Qt resolves, and a line box of exactly the line height
// for one line and for two.
void TestKitTheme::typeScaleOnRealText() {
    QFETCH(QString, style);
    QFETCH(int, size);
    QFETCH(int, weight);
    // A spacing of -0.8 is stored as -51/64, or -0.796875. That is about 0.003 off, so the
    // comparison below allows a difference of 1/64.
    QFETCH(double, letterSpacing);
    QFETCH(int, lineHeight);
    QFETCH(QString, color);
    KitView view;
    // One arg() call fills all three %1 places, so the three items share a style.
    const QString qml = QStringLiteral(R"(
import QtQuick
import TalvirUi
Column {
    TalvirText { objectName: "one"; text: "Máy chủ"; textStyle: TalvirTheme.type.%1 }
    TalvirText { objectName: "two"; width: 400; text: "Máy chủ\nđang chạy"; textStyle: TalvirTheme.type.%1 }
    Text { objectName: "plain"; text: "Plain"; font: TalvirTheme.type.%1.font }
})")
                            .arg(style);
    QVERIFY(view.show(qml.toUtf8()));
    QQuickItem* one = view.find(QStringLiteral("one"));
    QQuickItem* two = view.find(QStringLiteral("two"));
    QVERIFY(one && two);
    const QFont font = one->property("font").value<QFont>();
    QCOMPARE(font.pixelSize(), size);
    QCOMPARE(int(font.weight()), weight);
    // QFont keeps spacing in 1/64 pixel.
    QVERIFY2(std::abs(font.letterSpacing() - letterSpacing) <= 1.0 / 64,
             qPrintable(QString::number(font.letterSpacing())));
    // A font with no spacing set reports percentage spacing, so the type is compared only where
    // the style sets a spacing.
    if (letterSpacing != 0)
        QCOMPARE(font.letterSpacingType(), QFont::AbsoluteSpacing);
    QCOMPARE(one->property("lineHeight").toDouble(), double(lineHeight));
    QCOMPARE(one->implicitHeight(), double(lineHeight));
    // The line count is checked first, so that the height below is known to cover exactly two
    // lines: bodyMedium gives 2 * 20 = 40.
    QCOMPARE(two->property("lineCount").toInt(), 2);
    QCOMPARE(two->implicitHeight(), 2.0 * lineHeight);
    QCOMPARE(argbHex(one->property("color").value<QColor>()), color);
    // The weight is a face of the kit's Inter, not a synthesised one.
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Inter"));
    QCOMPARE(int(info.weight()), weight);
    // A plain Text given only the style's font must end up with an equal QFont, so the font is
    // usable without TalvirText.
    QCOMPARE(view.find(QStringLiteral("plain"))->property("font").value<QFont>(), font);
}

void TestKitTheme::componentStylesFromTheTheme() {
    const TalvirTheme theme = TalvirTheme::light();
    // A reference into the local theme, which therefore has to be a named object and outlive it.
    const TalvirComponentStyles& s = theme.components;
    QCOMPARE(s.card.color, theme.color.surface);
    QCOMPARE(argbHex(s.card.borderColor), QStringLiteral("#FFE2E8F0"));
    QCOMPARE(s.card.radius, 12.0);
    QCOMPARE(s.filledButton.minWidth, 64.0);
    QCOMPARE(s.filledButton.minHeight, 40.0);
    QCOMPARE(s.filledButton.labelStyle, theme.type.buttonLabel);
    QCOMPARE(s.textButton.paddingLeft, 12.0);
    QCOMPARE(s.dialog.radius, 16.0);
    QCOMPARE(argbHex(s.dialog.contentStyle.color()), QStringLiteral("#FF64748B"));
    QCOMPARE(s.dialog.titleStyle, theme.type.titleLarge);
    QCOMPARE(s.listTile.titleStyle.weight(), 500);
    QCOMPARE(s.listTile.subtitleStyle, theme.type.bodySmall);
    // The snack bar inverts the page: its background is the onSurface value and its text is white.
    QCOMPARE(argbHex(s.snackBar.background), QStringLiteral("#FF0F172A"));
    QCOMPARE(argbHex(s.snackBar.contentStyle.color()), QStringLiteral("#FFFFFFFF"));
    QCOMPARE(argbHex(s.tooltip.textStyle.color()), QStringLiteral("#FFFFFFFF"));
    QCOMPARE(s.tooltip.textStyle.size(), 12);
    QCOMPARE(s.popupMenu.elevation, 4.0);
    QCOMPARE(s.progressIndicator.color, theme.color.primary);
}

// The kit's own files are in its resources and Qt reads the families from them.
void TestKitTheme::kitFontsComeFromItsResources() {
    for (const char* file :
         {"Inter-Regular.otf", "Inter-Medium.otf", "Inter-SemiBold.otf", "Inter-Bold.otf",
          "MaterialIcons-Regular.ttf", "MaterialIconsOutlined-Regular.otf",
          "MaterialIconsOutlined-LICENSE.txt"}) {
        QVERIFY2(QFile::exists(QStringLiteral(":/qt/qml/TalvirUi/fonts/") + QLatin1String(file)),
                 file);
    }
    // Checked after the files, so a missing resource can be told apart from a font file that Qt
    // fails to register.
    const QStringList families = registerTalvirFonts();
    QVERIFY2(families.contains(QStringLiteral("Inter")), qPrintable(families.join(", ")));
    QVERIFY2(families.contains(talvirIconFamily()), qPrintable(families.join(", ")));
    QVERIFY2(families.contains(talvirOutlinedIconFamily()), qPrintable(families.join(", ")));
    // QFontInfo reports the family Qt resolves, so this shows that the kit's text family name
    // leads to Inter and not to a substitute.
    QCOMPARE(QFontInfo(QFont(talvirTextFamily())).family(), QStringLiteral("Inter"));
}

void TestKitTheme::interRendersVietnamese() {
    KitView view;
    QVERIFY(view.show(R"(
import QtQuick
import TalvirUi
TalvirText { text: "Chưa đọc được trạng thái máy chủ"; textStyle: TalvirTheme.type.bodyMedium }
)"));
    const QFont font = view.root()->property("font").value<QFont>();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
    // A raw font is one physical font without fallback. A Text would quietly borrow a missing
    // letter from another family, while supportsCharacter() here answers for Inter alone.
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName().toLower(), QStringLiteral("inter"));
    const QString text = view.root()->property("text").toString();
    // Walking code points instead of UTF-16 units keeps a surrogate pair together as one
    // character.
    for (const char32_t c : text.toUcs4()) {
        QVERIFY2(raw.supportsCharacter(c), qPrintable(QString::fromUcs4(&c, 1)));
    }
    QVERIFY(view.root()->implicitWidth() > 0);
}

// Creates the application object before the tests run, which the fonts and windows used above
// need.
QTEST_MAIN(TestKitTheme)
