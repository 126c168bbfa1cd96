// Text 1.5 and 2 times larger (Windows' "make text bigger", TALVIR_TEXT_SCALE): the controls,
// icons and paddings around the text grow with it, and laying the page out ends.
#include "tst_larger_text.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "app/host_cli/host_cli_provider.h"
#include "app/l10n/language_codes.h"
#include "support/language_overrides.h"
#include "support/view_items.h"

using testing_support::sceneRect;
using testing_support::ScriptedHostCli;

namespace {

const char* running = R"({"installed": true, "running": true, "responding": true,
    "autostart": true, "rootExists": false, "logDir": "/var/log/exam", "port": 8080,
    "version": "1.4.2", "diskFreeBytes": 536870912, "urls": ["http://192.168.1.20:8080/"]})";

// Every item below `root` whose QML type is one of the kit's `types`, shown on screen.
QList<QQuickItem*> shownOfTypes(QQuickItem* root, const QStringList& types) {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!testing_support::shownOnScreen(item))
            return;
        const QString type = QString::fromLatin1(item->metaObject()->className());
        for (const QString& wanted : types)
            if (type.startsWith(wanted + QStringLiteral("_QMLTYPE_")))
                found << item;
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(root);
    return found;
}

void addScales() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("language");
    for (const qreal scale : {1.0, 1.5, 2.0})
        for (const proctyl::Language& language : proctyl::languages)
            QTest::addRow("%g, %s", scale, qPrintable(proctyl::toQString(language.code)))
                << scale << proctyl::toQString(language.code);
}

}  // namespace

void TestLargerText::init() {
    // Laying the page out must come to an end at every scale.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Pp]olish loop")));
    cli_ = std::make_shared<ScriptedHostCli>();
    cli_->alwaysFor["status"] = ScriptedHostCli::result(0, running);
    cli_->alwaysFor["doctor"] = ScriptedHostCli::result(
        0, R"({"checks": [{"level": "warn", "title": "Sleep", "detail": "After 10 minutes."}]})");
    cli_->alwaysFor["update"] = ScriptedHostCli::result(0, R"({"available": false})");
}

void TestLargerText::cleanup() {
    page_.reset();
    cli_.reset();
}

void TestLargerText::show(qreal scale, const QString& language, QSize size) {
    std::shared_ptr<proctyl::HostCli> cli = cli_;
    auto overrides = testing_support::languageOverrides(
        "en", std::make_shared<testing_support::MemoryLangStore>(language));
    overrides.push_back(proctyl::hostCliProvider.overrideWithValue(cli));
    page_ = std::make_unique<testing_support::QmlViewFixture>(overrides);
    page_->installScaledTheme(scale);
    QVERIFY(page_->show("ProctylHostApp.qml", size));
    QVERIFY(page_->visibleItem("footer"));
    QVERIFY(page_->waitForLayout());
}

void TestLargerText::controlsIconsAndPaddingsFollowTheText_data() {
    addScales();
}

void TestLargerText::controlsIconsAndPaddingsFollowTheText() {
    QFETCH(qreal, scale);
    QFETCH(QString, language);
    show(scale, language, {760, 3000});
    // Icons and the switch, as large as the text around them asks.
    QCOMPARE(page_->visibleItem("status-icon")->width(), 36 * scale);
    QCOMPARE(page_->visibleItem("machine-checks-chevron")->width(), 24 * scale);
    QCOMPARE(page_->visibleItem("address-row-copy")->height(), 40 * scale);
    QQuickItem* toggle = page_->visibleItem("autostart-switch");
    QVERIFY2(toggle->height() >= 32 * scale - 0.5, qPrintable(QString::number(toggle->height())));
    QVERIFY2(toggle->width() >= 52 * scale - 0.5, qPrintable(QString::number(toggle->width())));
    // Buttons at least 40 high and their labels never higher than the button's inside.
    const auto buttons = shownOfTypes(
        page_->root(), {"TalvirFilledButton", "TalvirOutlinedButton", "TalvirTextButton"});
    QVERIFY(buttons.size() >= 5);
    for (QQuickItem* button : buttons) {
        const QString name = button->objectName();
        QVERIFY2(button->height() >= 40 * scale - 0.5,
                 qPrintable(QStringLiteral("%1 is %2 high").arg(name).arg(button->height())));
    }
    // A list row keeps room above and below its texts: its title does not touch the line above.
    for (const char* name : {"machine-checks-row", "autostart-row"}) {
        QQuickItem* row = page_->visibleItem(name);
        QVERIFY(row);
        // The row's content fills it; what it shows are its parts (the texts, what stands at
        // its end).
        auto* content = row->property("contentItem").value<QQuickItem*>();
        QVERIFY(content);
        const QRectF tile = sceneRect(row);
        QRectF texts;
        QList<QRectF> parts;
        for (QQuickItem* part : content->childItems())
            if (part->isVisible() && part->height() > 0) {
                texts |= sceneRect(part);
                parts << sceneRect(part);
            }
        // The title is read whole, and what stands at the row's end (the summary, Check again,
        // the switch) goes below the texts rather than squeezing them.
        QQuickItem* title = testing_support::findShown(row, QStringLiteral("list-tile-title"));
        QVERIFY(title);
        QVERIFY2(
            !title->property("truncated").toBool(),
            qPrintable(QStringLiteral("%1: its title cut to %2 px").arg(name).arg(title->width())));
        for (qsizetype i = 0; i < parts.size(); ++i)
            for (qsizetype j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i].intersects(parts[j]),
                         qPrintable(QStringLiteral("%1: parts overlap").arg(name)));
        QVERIFY2(texts.top() - tile.top() >= 8 * scale - 0.5 &&
                     tile.bottom() - texts.bottom() >= 8 * scale - 0.5,
                 qPrintable(QStringLiteral("%1: the texts at %2..%3 in the row at %4..%5")
                                .arg(name)
                                .arg(texts.top())
                                .arg(texts.bottom())
                                .arg(tile.top())
                                .arg(tile.bottom())));
    }
}

// The page a person actually has: a narrower window, where the status card's actions move below
// its state, so the dialog opened from it is the one shown at that width.
void TestLargerText::stopDialogsButtonsKeepTheirGap_data() {
    addScales();
}

void TestLargerText::stopDialogsButtonsKeepTheirGap() {
    QFETCH(qreal, scale);
    QFETCH(QString, language);
    show(scale, language, {760, 820});
    QVERIFY(page_->click("status-more"));
    QTRY_VERIFY(page_->visibleItem("status-stop"));
    QVERIFY(page_->click("status-stop"));
    QTRY_VERIFY(page_->visibleItem("stop-dialog-confirm"));
    QVERIFY(page_->waitForLayout());
    const QRectF keep = sceneRect(page_->visibleItem("stop-dialog-keep"));
    const QRectF confirm = sceneRect(page_->visibleItem("stop-dialog-confirm"));
    QCOMPARE(keep.top(), confirm.top());
    QCOMPARE(confirm.left() - keep.right(), 8 * scale);
    QVERIFY(keep.height() >= 40 * scale - 0.5 && confirm.height() >= 40 * scale - 0.5);
}

QTEST_MAIN(TestLargerText)
