/*
 * Checks how calls to the native side come back to a coroutine: as a value, as a platform error,
 * or as a missing handler. A fake set of channels records each call and replies from the event
 * loop, so waitFor has to keep that loop turning until the task ends.
 */
#include "tst_method_calls.h"

#include <QJsonObject>
#include <QTest>
#include <QTimer>

#include "app/platform/method_calls.h"
#include "app/platform/window_control.h"
#include "proctyl/module.h"
#include "support/wait_for.h"

using proctyl::MethodReply;

namespace {

// Channels that answer every call later from the event loop, as the embedding does.
class LaterChannels final : public proctyl::MethodChannels {
public:
    MethodReply answer;
    QStringList calls;
    void invoke(const QString& channel, const QString& method, const QJsonValue&,
                std::function<void(MethodReply)> reply) override {
        calls << channel + u'.' + method;
        // The reply and a copy of the answer travel with the timer, so the callback does not use
        // this object when it fires.
        QTimer::singleShot(0, [reply, answer = answer] { reply(answer); });
    }
};

}  // namespace

void TestMethodCalls::answersReachTheCaller_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("success") << int(MethodReply::Kind::Success);
    QTest::newRow("error") << int(MethodReply::Kind::Error);
    QTest::newRow("no handler") << int(MethodReply::Kind::NoHandler);
}

void TestMethodCalls::answersReachTheCaller() {
    QFETCH(int, kind);
    LaterChannels channels;
    channels.answer.kind = MethodReply::Kind(kind);
    channels.answer.value = QJsonObject{{"ok", true}};
    channels.answer.errorCode = "open_failed";
    channels.answer.errorMessage = "no browser";
    // Many calls in a row: the channel and method names must survive every answer intact.
    for (int i = 0; i < 50; ++i) {
        const QString channel = QStringLiteral("talvir/some_long_channel_name_%1").arg(i);
        // The outcome picks the branch and each branch compares its own kind with the row's, so an
        // error row that returned a value would fail here.
        try {
            const QJsonValue value = testing_support::waitFor(proctyl::invokeMethod(
                &channels, channel, QStringLiteral("someLongMethodName"), QJsonValue(i)));
            QCOMPARE(kind, int(MethodReply::Kind::Success));
            QCOMPARE(value.toObject().value("ok").toBool(), true);
        } catch (const proctyl::PlatformError& error) {
            QCOMPARE(kind, int(MethodReply::Kind::Error));
            QCOMPARE(error.code(), QStringLiteral("open_failed"));
        } catch (const proctyl::NoHandlerError& error) {
            QCOMPARE(kind, int(MethodReply::Kind::NoHandler));
            // The error text has to name the channel, which differs on each pass.
            QVERIFY(QString::fromUtf8(error.what()).contains(channel));
        }
    }
    QCOMPARE(channels.calls.size(), 50);
}

void TestMethodCalls::windowControlWithoutANativeSideIsReady() {
    LaterChannels channels;
    channels.answer.kind = MethodReply::Kind::NoHandler;
    // The co_return is reached only if the NoHandler answer does not surface as an exception. The
    // lambda is a temporary that lives until this full expression ends, so its capture is valid
    // while waitFor runs.
    testing_support::waitFor([&channels]() -> QCoro::Task<bool> {
        co_await proctyl::ensureWindowControlReady(&channels);
        co_return true;
    }());
    QCOMPARE(channels.calls, QStringList{"talvir/window_control.ensureInitialized"});
}

QTEST_GUILESS_MAIN(TestMethodCalls)
