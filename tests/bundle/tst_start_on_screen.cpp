// The real bundle on a real X server, started against a simulated tool slow to answer its first
// status read: what the window shows meanwhile, read back from the screen.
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

QByteArray fingerprint(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
        QCryptographicHash::Sha1);
}

}  // namespace

// The ring must turn from the first frame on, with either render loop: crops of it taken about
// 77 ms apart differ. (Once, a hidden first frame left its animation stopped, and every crop was
// the same picture.) The crops are saved side by side for a person to look at.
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
    panel.start(bundle + "/proctyl_host", {});
    QVERIFY(panel.waitForStarted());
    const auto stop = qScopeGuard([&] {
        panel.terminate();
        if (!panel.waitForFinished(10000))
            panel.kill();
        panel.waitForFinished();
    });
    const WId window = panelWindow(panel.processId(), 20000);
    QVERIFY(window != 0);
    QTRY_VERIFY_WITH_TIMEOUT(!sim.runningTools("status --json").isEmpty(), 20000);

    // The ring stands at the centre of the page below the brand bar (72 high) of the 760 x 820
    // window; the crop holds it with room to spare.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect ring(380 - 40, 72 + (820 - 72) / 2 - 40, 80, 80);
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
