/*
 * Checks that the light theme's colours contrast enough and that enlarged text is not cut. The two
 * colour tests are table-driven: textPairs and nonTextPairs list what is drawn on what, the _data
 * functions make a row of each pair, and the test holds the row's ratio to its bound. Ratios come
 * from theme values and a few literals, not from rendered pixels. The third test shows the whole
 * host page with scripted command answers at three text scales and walks its item tree.
 */
#include "tst_contrast.h"

#include <QQuickItem>
#include <QTest>
#include <cmath>

#include "app/host_cli/host_cli_provider.h"
#include "app/panel/look_colours.h"
#include "support/language_overrides.h"
#include "support/qml_view_fixture.h"
#include "support/scripted_host_cli.h"
#include "theme/theme.h"

using talvir::ui::TalvirTheme;
using talvir::ui::TalvirTone;
using testing_support::ScriptedHostCli;

namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    // Components are gamma-encoded, so each is made linear before it is weighted: by a plain
    // division near black, by the power curve above that. A component of 0.5 comes out as about
    // 0.214.
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// `over` painted with its alpha on the opaque `under`.
QColor composite(const QColor& over, const QColor& under) {
    // Black with alpha 0.1 over white gives 0.9 in each channel.
    const double a = over.alphaF();
    return QColor::fromRgbF(over.redF() * a + under.redF() * (1 - a),
                            over.greenF() * a + under.greenF() * (1 - a),
                            over.blueF() * a + under.blueF() * (1 - a));
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every piece of text that takes part in a tone or in the type scale, over what it is drawn on.
struct Pair {
    // A plain pointer is enough because the lists below name their pairs with string literals.
    const char* name;
    QColor text;
    // Taken as opaque: luminance reads no alpha, so a tinted ground has to go through composite
    // before it is stored here.
    QColor ground;
};

// Six tones with two pairs each and seven fixed pairs make 19 rows.
QList<Pair> textPairs() {
    const TalvirTheme theme = TalvirTheme::light();
    const auto& palette = *theme.palette;
    const QColor white = theme.color.surface;
    QList<Pair> pairs;
    // Only the first entry spells out std::pair: the list's element type is deduced from it, and
    // the other braces are converted to that type.
    for (const auto& [name, tone] : {std::pair{"neutral", TalvirTone::Neutral},
                                     {"primary", TalvirTone::Primary},
                                     {"success", TalvirTone::Success},
                                     {"warning", TalvirTone::Warning},
                                     {"danger", TalvirTone::Danger},
                                     {"info", TalvirTone::Info}}) {
        const auto colours = palette.tone(tone);
        // An alert: the tone's text on its tinted box; a summary or the disk line: on a card.
        pairs.append({name, colours.foreground(), composite(colours.background(), white)});
        pairs.append({name, colours.foreground(), white});
    }
    pairs.append({"body text on a card", theme.type.bodyMedium.color(), white});
    pairs.append({"secondary text on a card", theme.type.bodySmall.color(), white});
    pairs.append(
        {"secondary text on the page", theme.type.bodySmall.color(), theme.pageBackground});
    pairs.append({"filled button", theme.color.onPrimary, theme.color.primary});
    pairs.append({"stop button", theme.color.onError, theme.color.error});
    pairs.append({"text button", theme.color.primary, white});
    pairs.append({"toast", QColor(Qt::white), QColor(0x0F172A)});
    return pairs;
}

// What marks a control's edge or a state without words (the 3:1 of non-text contrast), over what
// it is drawn on. Divider lines and card frames only part things and are not among them.
QList<Pair> nonTextPairs() {
    const TalvirTheme theme = TalvirTheme::light();
    const auto& c = theme.components;
    const QColor card = theme.color.surface;
    QList<Pair> pairs;
    pairs.append({"outline role on a card", theme.color.outline, card});
    pairs.append({"outline role on the page", theme.color.outline, theme.pageBackground});
    // The edge has a colour on either side, so it is measured against the button's own fill here
    // and against the card in the next pair.
    pairs.append(
        {"outlined button's edge", c.outlinedButton.borderColor, c.outlinedButton.background});
    pairs.append({"outlined button's edge on a card", c.outlinedButton.borderColor, card});
    // The switch draws its off track's edge and knob in the outline role, its on track in primary.
    pairs.append({"switch off", theme.color.outline, theme.color.surfaceContainerHighest});
    pairs.append({"switch on", theme.color.primary, card});
    pairs.append({"icon button", c.iconButton.foreground, card});
    pairs.append({"focus ring on a card", theme.color.primary, card});
    pairs.append({"focus ring on the page", theme.color.primary, theme.pageBackground});
    // The status card's and the check rows' icons.
    const proctyl::LookColours looks = proctyl::LookColours::of(nullptr);
    for (const auto& [name, look] : {std::pair{"primary state icon", proctyl::LookColour::Primary},
                                     {"error state icon", proctyl::LookColour::Error},
                                     {"not running and info icons", proctyl::LookColour::Outline},
                                     {"warning state icon", proctyl::LookColour::Warning}})
        pairs.append({name, looks[look], card});
    // A toast's tone icon on its dark box.
    for (const auto& [name, tone] : {std::pair{"toast success icon", TalvirTone::Success},
                                     {"toast warning icon", TalvirTone::Warning},
                                     {"toast danger icon", TalvirTone::Danger},
                                     {"toast info icon", TalvirTone::Info}})
        pairs.append({name, theme.palette->tone(tone).border(), c.snackBar.background});
    return pairs;
}

}  // namespace

// Qt Test calls this before the test of the same name and then runs that test once per row. The
// column names must match the names in its QFETCH lines.
void TestContrast::controlEdgesAndStateIconsReachThree_data() {
    QTest::addColumn<QColor>("part");
    QTest::addColumn<QColor>("ground");
    // The text member holds the colour of the marking part here, which the test fetches as "part".
    for (const Pair& pair : nonTextPairs())
        QTest::addRow("%s %s on %s", pair.name, qPrintable(pair.text.name()),
                      qPrintable(pair.ground.name()))
            << pair.text << pair.ground;
}

void TestContrast::controlEdgesAndStateIconsReachThree() {
    QFETCH(QColor, part);
    QFETCH(QColor, ground);
    const double ratio = contrast(part, ground);
    // The unrounded ratio is compared: 2.996 fails even though the message then reads 3.00:1.
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
}

void TestContrast::textPairsReachFourAndAHalf_data() {
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    // A tone's two pairs share one name, so the row name carries both colours as well; a failure
    // then shows the values at once.
    for (const Pair& pair : textPairs())
        QTest::addRow("%s %s on %s", pair.name, qPrintable(pair.text.name()),
                      qPrintable(pair.ground.name()))
            << pair.text << pair.ground;
}

void TestContrast::textPairsReachFourAndAHalf() {
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    const double ratio = contrast(text, ground);
    // The same bound holds for each pair, whatever the text's size; large text gets no lower one.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
}

void TestContrast::largerTextKeepsVietnameseWhole_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("as usual") << 1.0;
    QTest::newRow("one and a half") << 1.5;
    QTest::newRow("twice") << 2.0;
}

void TestContrast::largerTextKeepsVietnameseWhole() {
    QFETCH(double, scale);
    // The variable belongs to the whole process, which is why the test takes it away again after
    // its last check.
    qputenv("TALVIR_TEXT_SCALE", QByteArray::number(scale));
    auto cli = std::make_shared<ScriptedHostCli>();
    // 536870912 bytes are 512 MiB (512 * 1024 * 1024).
    cli->alwaysFor["status"] =
        ScriptedHostCli::result(0, R"({"installed": true, "running": true, "responding": true,
        "rootExists": false, "logDir": "/x", "diskFreeBytes": 536870912, "urls": ["http://192.168.1.20:8080/"]})");
    cli->alwaysFor["doctor"] =
        ScriptedHostCli::result(0, R"({"checks": [{"level": "warn", "title": "Ổ đĩa sắp đầy"}]})");
    cli->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
    std::shared_ptr<proctyl::HostCli> asCli = cli;
    auto overrides = testing_support::languageOverrides("vi");
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(asCli));
    testing_support::QmlViewFixture page(overrides);
    page.installScaledTheme(scale);
    QVERIFY(page.show("ProctylHostApp.qml", {760, 3000}));
    QQuickItem* title = page.visibleItem("status-title");
    QVERIFY(title);
    // Shows that the scale took effect, since the walk below could also pass on text of the usual
    // size. The three rows expect 18, 27 and 36 pixels.
    QCOMPARE(title->property("font").value<QFont>().pixelSize(), qRound(18 * scale));

    // No text line is cut: each text is as tall as its lines, and lies wholly inside every
    // ancestor that clips.
    int checked = 0;
    int clippedChecks = 0;
    // A std::function, because the lambda calls itself by name. A failing QVERIFY2 in it returns
    // from the current call only: the failure is recorded, that item's children are skipped and
    // the walk goes on with its siblings.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        // isVisible is false for the children of a hidden item too, so the whole branch can be
        // left here.
        if (!item->isVisible())
            return;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) {
            ++checked;
            const double lines = item->property("lineCount").toInt();
            // Line height is in pixels only in fixed-height mode (1); in proportional mode it is a
            // factor, and the check lets the item pass. Three lines of 24 pixels need 72, and the
            // half pixel of tolerance still accepts 71.5.
            QVERIFY2(item->height() + 0.5 >= lines * item->property("lineHeight").toDouble() ||
                         item->property("lineHeightMode").toInt() != 1,
                     qPrintable(item->property("text").toString()));
            // Scene coordinates make the boxes of items at different depths comparable.
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            // The loop does not stop at the nearest clipping ancestor, because an outer one can
            // cut what an inner one lets through.
            for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
                if (!above->clip())
                    continue;
                ++clippedChecks;
                const QRectF clip =
                    above->mapRectToScene(QRectF(0, 0, above->width(), above->height()));
                QVERIFY2(clip.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box),
                         qPrintable(QStringLiteral("\"%1\" is cut by %2")
                                        .arg(item->property("text").toString(),
                                             above->metaObject()->className())));
            }
        }
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(page.view().contentItem());
    // Without these two counts the test would pass on a page where the walk met no text or no
    // clipping ancestor.
    QVERIFY(checked > 10);
    QVERIFY(clippedChecks > 0);
    qunsetenv("TALVIR_TEXT_SCALE");
}

QTEST_MAIN(TestContrast)
