// Which displays the projection's menu offers, in which order and under which names, and where
// the projection's window goes on the one chosen.
#include "tst_display_choice.h"

#include <QTest>

#include "app/l10n/host_l10n.h"
#include "app/projection/display_choice.h"
#include "app/projection/projection_placement.h"

using proctyl::DisplayChoice;
using proctyl::DisplayInfo;

// Lets QFETCH carry a display through QVariant. The macro specialises a Qt template and has to
// stand outside any namespace.
Q_DECLARE_METATYPE(DisplayInfo)

namespace {

// The rectangle is in scaled units: 1536 × 1.25 = 1920 and 864 × 1.25 = 1080, the pixels that the
// labels show.
const DisplayInfo laptop{QStringLiteral("eDP-1"), QRect(0, 0, 1536, 864), 1.25};
const DisplayInfo projector{QStringLiteral("Projector"), QRect(1536, 0, 1920, 1080), 1};
// Begins where the projector ends, 1536 + 1920 = 3456. At scale 2 its 1920 × 1080 units are 3840 ×
// 2160 pixels.
const DisplayInfo fourK{QStringLiteral("Wall"), QRect(3456, 0, 1920, 1080), 2};

}  // namespace

void TestDisplayChoice::menuOfDisplays_data() {
    QTest::addColumn<QList<DisplayInfo>>("displays");
    // Index in "displays" of the one that shows the panel, or -1 when that is not known.
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    // Runs parallel to the labels: the display that each entry chooses, with -1 for "This screen",
    // which comes last.
    QTest::addColumn<QList<int>>("indices");
    // With nowhere else to go there is no choice to offer, so even "This screen" is left out.
    QTest::newRow("one display: no menu")
        << QList{laptop} << 0 << "en" << QStringList() << QList<int>();
    QTest::newRow("none known: no menu")
        << QList<DisplayInfo>() << -1 << "en" << QStringList() << QList<int>();
    QTest::newRow("panel on the laptop: the projector first")
        << QList{laptop, projector} << 0 << "en"
        << QStringList{"Projector — 1920 × 1080", "This screen"} << QList{1, -1};
    QTest::newRow("panel dragged onto the projector: the laptop first")
        << QList{laptop, projector} << 1 << "en"
        << QStringList{"eDP-1 — 1920 × 1080", "This screen"} << QList{0, -1};
    // Display 1 holds the panel and is skipped; the others keep their places in the system's list,
    // so the indices are 0 and 2, not 0 and 1.
    QTest::newRow("three displays, in the system's order")
        << QList{laptop, projector, fourK} << 1 << "en"
        << QStringList{"eDP-1 — 1920 × 1080", "Wall — 3840 × 2160", "This screen"}
        << QList{0, 2, -1};
    // With no display to leave out, both are listed by name and "This screen" still follows.
    QTest::newRow("the panel's display not known: every one")
        << QList{laptop, projector} << -1 << "en"
        << QStringList{"eDP-1 — 1920 × 1080", "Projector — 1920 × 1080", "This screen"}
        << QList{0, 1, -1};
    // Both names are empty, so the label falls back to a number. It counts from 1 in the system's
    // list: index 1 is "2", though it is the first entry of the menu.
    QTest::newRow("Vietnamese") << QList{DisplayInfo{QString(), QRect(0, 0, 1920, 1080), 1},
                                         DisplayInfo{QString(), QRect(1920, 0, 1280, 720), 1}}
                                << 0 << "vi"
                                << QStringList{"Màn hình 2 — 1280 × 720", "Màn hình này"}
                                << QList{1, -1};
}

void TestDisplayChoice::menuOfDisplays() {
    QFETCH(QList<DisplayInfo>, displays);
    QFETCH(int, panel);
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, indices);
    const auto l10n = proctyl::lookupHostL10n(language);
    QList<DisplayChoice> expected;
    // Joins the two columns entry by entry; a data row must give as many indices as labels, or
    // at() goes out of range.
    for (int i = 0; i < labels.size(); ++i) expected.append({labels.at(i), indices.at(i)});
    QCOMPARE(proctyl::displayChoices(displays, panel, *l10n), expected);
}

void TestDisplayChoice::labelsNameAndSizeADisplay_data() {
    QTest::addColumn<QList<DisplayInfo>>("displays");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    const QRect hd(0, 0, 1920, 1080);
    QTest::newRow("its name and its pixels")
        << QList{DisplayInfo{"Projector", hd, 1}} << 0 << "Projector — 1920 × 1080";
    // The size is units times scale: 1920 × 2 = 3840 and 1080 × 2 = 2160.
    QTest::newRow("a 4K projector at 200 %: its own pixels")
        << QList{DisplayInfo{"Projector", hd, 2}} << 0 << "Projector — 3840 × 2160";
    QTest::newRow("a laptop at 125 %") << QList{DisplayInfo{"Laptop", QRect(0, 0, 1536, 864), 1.25}}
                                       << 0 << "Laptop — 1920 × 1080";
    QTest::newRow("no name: its number in the system's list")
        << QList{DisplayInfo{"A", hd, 1}, DisplayInfo{"", QRect(0, 0, 1280, 720), 1}} << 1
        << "Screen 2 — 1280 × 720";
    // A name of spaces and tabs counts as empty and gets the number, here 0 + 1.
    QTest::newRow("blanks are no name")
        << QList{DisplayInfo{"  \t", hd, 1}} << 0 << "Screen 1 — 1920 × 1080";
    // Two screens of one virtual X server, or two monitors of one model, are told apart by
    // their numbers.
    QTest::newRow("a name two displays share")
        << QList{DisplayInfo{"screen", hd, 1}, DisplayInfo{"screen", QRect(0, 0, 1280, 720), 1}}
        << 1 << "Screen 2 — 1280 × 720";
    // The bell and the invisible direction mark vanish, while the line break turns into a space,
    // so the words stay apart.
    QTest::newRow("control characters and line breaks go")
        << QList{DisplayInfo{"Pro\u0007jec\ntor\u200e", hd, 1}} << 0 << "Projec tor — 1920 × 1080";
    // Text put in with QString::arg() could have its own %1 replaced by a later arg(); such a name
    // has to come through unchanged.
    QTest::newRow("a name of its own that holds %1 stays as it is")
        << QList{DisplayInfo{"Room %2 %1", hd, 1}} << 0 << "Room %2 %1 — 1920 × 1080";
    // Of 60 characters 47 stay, and the ellipsis makes 48. The size is added after the cut and
    // remains whole.
    QTest::newRow("a long name is cut to one short line")
        << QList{DisplayInfo{QString(60, u'x'), hd, 1}} << 0
        << QString(47, u'x') + u'…' + " — 1920 × 1080";
    // Index 1 in a list of one gives an empty label instead of reading past the end.
    QTest::newRow("out of the list") << QList{DisplayInfo{"A", hd, 1}} << 1 << "";
}

void TestDisplayChoice::labelsNameAndSizeADisplay() {
    QFETCH(QList<DisplayInfo>, displays);
    QFETCH(int, index);
    QFETCH(QString, label);
    QCOMPARE(proctyl::displayLabel(displays, index, *proctyl::lookupHostL10n("en")), label);
}

void TestDisplayChoice::placementCoversTheDisplayInItsOwnScale_data() {
    QTest::addColumn<DisplayInfo>("display");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("projector at 100 %, right of the laptop")
        << projector << QRect(1536, 0, 1920, 1080) << QSize(1920, 1080) << 1.0;
    QTest::newRow("4K projector at 200 %")
        << fourK << QRect(3456, 0, 1920, 1080) << QSize(3840, 2160) << 2.0;
    QTest::newRow("laptop at 125 %")
        << laptop << QRect(0, 0, 1536, 864) << QSize(1920, 1080) << 1.25;
    // 853 × 1.5 = 1279.5 becomes 1280, and 480 × 1.5 is 720 exactly. The negative x is a display
    // left of the origin and must be kept.
    QTest::newRow("150 % of an odd size rounds to whole pixels")
        << DisplayInfo{"", QRect(-1280, 0, 853, 480), 1.5} << QRect(-1280, 0, 853, 480)
        << QSize(1280, 720) << 1.5;
    // A scale of 0 counts as 1; used as it is, it would give a window of no pixels.
    QTest::newRow("no scale given: 100 %") << DisplayInfo{"", QRect(0, 0, 800, 600), 0}
                                           << QRect(0, 0, 800, 600) << QSize(800, 600) << 1.0;
}

void TestDisplayChoice::placementCoversTheDisplayInItsOwnScale() {
    QFETCH(DisplayInfo, display);
    QFETCH(QRect, geometry);
    QFETCH(QSize, pixels);
    QFETCH(qreal, ratio);
    const proctyl::ProjectionPlacement placement = proctyl::projectionPlacement(display);
    // The geometry stays in the system's scaled units; just the pixel size is multiplied by the
    // ratio.
    QCOMPARE(placement.geometry, geometry);
    QCOMPARE(placement.devicePixels, pixels);
    QCOMPARE(placement.pixelRatio, ratio);
}

// The displays are plain values and no window opens, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDisplayChoice)
