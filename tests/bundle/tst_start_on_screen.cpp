// The real bundle on a real X server, started against a simulated tool slow to answer its first
// status read: what the screen shows from the start on, read back from it.
#include "tst_start_on_screen.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "bundle_copy.h"
#include "faults/sim_folder.h"

namespace {

// The id of the shown window titled "Talvir Proctyl" of the process `pid`, once there is one
// (waiting at most `ms`), or 0.
WId panelWindow(qint64 pid, int ms) {
    QDeadlineTimer deadline(ms);
    do {
        QProcess search;
        search.start(QStringLiteral("xdotool"),
                     {"search", "--onlyvisible", "--pid", QString::number(pid), "--name",
                      QStringLiteral("^Talvir Proctyl$")});
        if (search.waitForFinished(5000)) {
            const WId window =
                WId(search.readAllStandardOutput().split('\n').value(0).trimmed().toULongLong());
            if (window != 0)
                return window;
        }
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return 0;
}

// The screen as a person sees it; the server has no window manager, so top-levels are on it at
// once.
QImage wholeScreen() {
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

// The top-left corner of `window` on the screen, from xdotool.
QPoint placeOf(WId window) {
    QProcess geometry;
    geometry.start(QStringLiteral("xdotool"),
                   {"getwindowgeometry", "--shell", QString::number(window)});
    if (!geometry.waitForFinished(5000))
        return {-1, -1};
    QPoint place(-1, -1);
    for (const QByteArray& line : geometry.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            place.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            place.setY(line.mid(2).toInt());
    }
    return place;
}

// The pixels of `a` and `b` that differ outside `skipped`, both of the same size.
int differingPixels(const QImage& a, const QImage& b, const QRect& skipped) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (rowA[x] != rowB[x] && !skipped.contains(x, y))
                ++differing;
    }
    return differing;
}

QByteArray fingerprint(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
        QCryptographicHash::Sha1);
}

}  // namespace

// The first thing of the window on the screen is its drawn page: the screen is looked at without
// a pause from before the start, and the first look that differs from what it showed before
// shows the loading page as it stands once the window is up, the turning ring aside; a window
// shown before its first frame was drawn would show something else first (on this server, which
// gives Qt's windows no background, what was beneath it; on others an empty or black window).
// Then the ring must turn, with either render loop: crops of it taken about 77 ms apart differ.
// (Once, a hidden first frame left its animation stopped, and every crop was the same picture.)
// The first look and the crops are saved for a person to look at.
void TestStartOnScreen::progressRingTurnsWhileTheFirstStatusIsRead_data() {
    QTest::addColumn<QString>("renderLoop");
    QTest::newRow("basic") << "basic";
    QTest::newRow("threaded") << "threaded";
}

void TestStartOnScreen::progressRingTurnsWhileTheFirstStatusIsRead() {
    QFETCH(QString, renderLoop);
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real X server (scripts/on-xvfb gives it one)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    QTemporaryDir place;
    const QString bundle = place.filePath("bundle");
    QVERIFY(bundle_testing::layOutBundle(bundle));
    faults::SimFolder sim;  // names itself to the tool through TALVIR_SIM_ROOT
    sim.writeScenario(R"({"status": {"delayMs": 30000}})");

    QProcess panel;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QSG_RENDER_LOOP", renderLoop);
    environment.insert("HOME", place.path());
    environment.insert("XDG_RUNTIME_DIR", place.path());
    panel.setProcessEnvironment(environment);
    panel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QImage before = wholeScreen();
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());
    const auto stop = qScopeGuard([&] {
        panel.terminate();
        if (!panel.waitForFinished(10000))
            panel.kill();
        panel.waitForFinished();
    });
    QImage firstLook;
    for (QDeadlineTimer deadline(20000); firstLook.isNull() && !deadline.hasExpired();) {
        const QImage look = wholeScreen();
        if (look != before)
            firstLook = look;
    }
    QVERIFY2(!firstLook.isNull(), "nothing of the panel came on screen");
    const WId window = panelWindow(panel.processId(), 20000);
    QVERIFY(window != 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.runningTools("status --json").isEmpty(), 20000);

    // The ring stands at the centre of the page below the brand bar (72 high) of the 760 x 820
    // window; the crop holds it with room to spare.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect ring(380 - 40, 72 + (820 - 72) / 2 - 40, 80, 80);
    const QPoint topLeft = placeOf(window);
    const QRect page(topLeft, QSize(760, 820));
    QVERIFY2(
        QRect(QPoint(0, 0), before.size()).contains(page),
        qPrintable(QStringLiteral("the window is at %1,%2").arg(topLeft.x()).arg(topLeft.y())));
    // Nothing changed outside the window, and inside it the first look is the page.
    const QImage firstPage = firstLook.copy(page);
    firstPage.save(
        QDir::current().filePath(QStringLiteral("start-first-look-%1.png").arg(renderLoop)));
    QImage outside = firstLook;
    QPainter(&outside).drawImage(page.topLeft(), before.copy(page));
    QCOMPARE(differingPixels(outside, before, {}), 0);
    const QImage standing = wholeScreen().copy(page);
    const int differing = differingPixels(firstPage, standing, ring);
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("the first look differs from the loading page in %1 "
                                       "pixels outside the ring (saved as start-first-look-%2.png)")
                            .arg(differing)
                            .arg(renderLoop)));
    QVERIFY(firstPage.copy(ring) != before.copy(page).copy(ring));  // the ring was drawn too
    QList<QImage> crops;
    QSet<QByteArray> distinct;
    for (int i = 0; i < 40 && distinct.size() < 6; ++i) {
        const QImage crop =
            screen->grabWindow(window, ring.x(), ring.y(), ring.width(), ring.height()).toImage();
        QVERIFY(!crop.isNull());
        crops << crop;
        distinct.insert(fingerprint(crop));
        QTest::qWait(77);
    }
    QVERIFY(!sim.runningTools("status --json").isEmpty());  // still the first read

    QImage strip(ring.width() * std::min<int>(8, int(crops.size())), ring.height(),
                 QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int i = 0; i < std::min<int>(8, int(crops.size())); ++i)
        painter.drawImage(i * ring.width(), 0, crops.at(i));
    painter.end();
    strip.save(QDir::current().filePath(QStringLiteral("start-ring-%1.png").arg(renderLoop)));

    // Some crops may repeat on a loaded machine; a ring that stands still gives only one.
    QVERIFY2(
        distinct.size() >= 6,
        qPrintable(
            QStringLiteral("%1 different crops of %2").arg(distinct.size()).arg(crops.size())));
}

QTEST_MAIN(TestStartOnScreen)
