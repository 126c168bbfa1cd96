// The module's calls to native plugins: values of every JSON kind both ways, errors, the distinct
// "no handler" answer, late answers, and replies that always come later and exactly once.
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "test_support.h"

using namespace proctyl::test;
using proctyl::MethodReply;

// Lets Qt Test keep a Kind in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(MethodReply::Kind)

namespace {

constexpr const char* kChannel = "proctyl.test/plugin";

// A plugin that answers every call in one way.
struct Plugin {
    // Hold answers nothing and keeps the result handle, so that the test can answer later, twice
    // or not at all.
    enum class Answer { Success, Error, NotImplemented, Hold };
    Answer answer = Answer::Success;
    QByteArray json;  // the success value or the error details
    bool jsonIsNull = false;
    // Each call is added at the end, so the size also tells how often the handler ran.
    QList<QPair<QByteArray, QByteArray>> calls;  // method, arguments
    ProctylMethodResultRef held = nullptr;
    // The module's reply count, to see that an answer does not call back into the module while
    // the plugin's handler is still running.
    const int* replies = nullptr;
    bool repliedInsideHandler = false;

    // A null pointer and an empty text are different answers: null means success without a value,
    // while "" is text that is not valid JSON.
    const char* jsonText() const { return jsonIsNull ? nullptr : json.constData(); }
};

// The call is noted before it is answered, with copies of both texts. data is the test's plugin_,
// whose replies pointer must be set before the first call, since the last line reads through it.
void handle(const char* method, const char* arguments, ProctylMethodResultRef result, void* data) {
    auto& plugin = *static_cast<Plugin*>(data);
    plugin.calls.append(qMakePair(QByteArray(method), QByteArray(arguments)));
    switch (plugin.answer) {
        case Plugin::Answer::Success:
            ProctylMethodResultSuccess(result, plugin.jsonText());
            break;
        case Plugin::Answer::Error:
            ProctylMethodResultError(result, "E_TEST", "went wrong – badly", plugin.jsonText());
            break;
        case Plugin::Answer::NotImplemented:
            ProctylMethodResultNotImplemented(result);
            break;
        case Plugin::Answer::Hold:
            plugin.held = result;
            break;
    }
    // Read after the answer was given but before the handler returns, so the count must still be
    // 0. This needs replies_ to be 0 before the call goes out; |= keeps an early reply on record.
    plugin.repliedInsideHandler |= *plugin.replies > 0;
}

void settle() {
    // Several rounds, because one event may queue the next. Tests use this to show that something
    // does not happen, such as a second reply.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

}  // namespace

class MethodChannelsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test and each data row, so every row has a fresh
    // engine and fresh counts.
    void init();
    void cleanup();

    void argumentsReachThePluginAsJson_data();
    void argumentsReachThePluginAsJson();
    void successValuesReachTheModule_data();
    void successValuesReachTheModule();
    void errorsKeepCodeMessageAndDetails_data();
    void errorsKeepCodeMessageAndDetails();
    void callsWithoutHandlerGetNoHandler_data();
    void callsWithoutHandlerGetNoHandler();
    void handlerMayAnswerLater();
    void secondAnswerIsIgnored();
    void unansweredCallIsDroppedWithTheEngine();

private:
    // Sends a call as the module does and notes whether its reply came inside invoke().
    void invoke(const QString& channel, const QJsonValue& arguments = {});
    // Exactly one reply arrives, and none inside invoke().
    void expectOneReply();

    Controller controller_;
    ProctylMessengerRef messenger_ = nullptr;
    Plugin plugin_;
    // True only while invoke() is running. The reply callback reads it to tell an immediate reply
    // from a later one.
    bool insideInvoke_ = false;
    bool repliedInsideInvoke_ = false;
    int replies_ = 0;
    // The last reply received; it means something only once replies_ is above 0.
    MethodReply reply_;
};

void MethodChannelsTest::init() {
    controller_ = startModule({});
    QVERIFY(controller_);
    messenger_ = messengerOf(ProctylViewControllerGetEngine(controller_.get()));
    // This also clears the replies pointer, so the pointer is set afterwards, and both come before
    // the handler is registered.
    plugin_ = {};
    plugin_.replies = &replies_;
    ProctylMessengerSetMethodCallHandler(messenger_, kChannel, handle, &plugin_);
    repliedInsideInvoke_ = false;
    replies_ = 0;
    reply_ = {};
}

void MethodChannelsTest::cleanup() {
    // Destroys the controller while plugin_ and the counters still exist, as the handler and the
    // reply callback point to them. If the test has already reset it, this does nothing.
    controller_.reset();
}

void MethodChannelsTest::invoke(const QString& channel, const QJsonValue& arguments) {
    insideInvoke_ = true;
    // testModuleHost() gives the host of the last start, which is the one made in init(). A reply
    // during this call would find insideInvoke_ true and be recorded; one from the event loop
    // finds it false.
    testModuleHost()->channels().invoke(channel, QStringLiteral("doIt"), arguments,
                                        [this](MethodReply reply) {
                                            repliedInsideInvoke_ |= insideInvoke_;
                                            ++replies_;
                                            reply_ = std::move(reply);
                                        });
    insideInvoke_ = false;
}

void MethodChannelsTest::expectOneReply() {
    // Waits for the first reply, then lets the loop run on and compares again: a duplicate would
    // raise the count to 2.
    QTRY_COMPARE(replies_, 1);
    settle();
    QCOMPARE(replies_, 1);
    QVERIFY(!repliedInsideInvoke_);
    QVERIFY(!plugin_.repliedInsideHandler);
}

void MethodChannelsTest::argumentsReachThePluginAsJson_data() {
    QTest::addColumn<QJsonValue>("arguments");
    QTest::addColumn<QByteArray>("json");
    // A default QJsonValue is null, and the plugin gets it as the text "null", not as a null
    // pointer.
    QTest::newRow("none") << QJsonValue() << QByteArray("null");
    QTest::newRow("true") << QJsonValue(true) << QByteArray("true");
    QTest::newRow("number") << QJsonValue(1.5) << QByteArray("1.5");
    // The quotes inside the string are escaped while the letters outside ASCII stay plain UTF-8.
    // The bytes are compared exactly, so the JSON must also be compact.
    QTest::newRow("string") << QJsonValue(QStringLiteral("Grüße \"x\""))
                            << QByteArray("\"Grüße \\\"x\\\"\"");
    QTest::newRow("object") << QJsonValue(QJsonObject{{"a", QJsonArray{1, "b"}}})
                            << QByteArray("{\"a\":[1,\"b\"]}");
    QTest::newRow("array") << QJsonValue(QJsonArray{false, QJsonValue()})
                           << QByteArray("[false,null]");
}

void MethodChannelsTest::argumentsReachThePluginAsJson() {
    QFETCH(QJsonValue, arguments);
    QFETCH(QByteArray, json);
    // Any valid JSON will do as the answer, since this test looks only at what the plugin
    // received.
    plugin_.json = "0";
    invoke(kChannel, arguments);
    expectOneReply();
    QCOMPARE(plugin_.calls.size(), 1);
    QCOMPARE(plugin_.calls.first().first, QByteArray("doIt"));
    QCOMPARE(plugin_.calls.first().second, json);
}

void MethodChannelsTest::successValuesReachTheModule_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("jsonIsNull");
    QTest::addColumn<MethodReply::Kind>("kind");
    QTest::addColumn<QJsonValue>("value");
    using Kind = MethodReply::Kind;
    QTest::newRow("bool") << QByteArray("false") << false << Kind::Success << QJsonValue(false);
    QTest::newRow("string") << QByteArray("\"ĉu \\u00e9\"") << false << Kind::Success
                            << QJsonValue(QStringLiteral("ĉu é"));
    QTest::newRow("null") << QByteArray("null") << false << Kind::Success
                          << QJsonValue(QJsonValue::Null);
    // A null pointer is a success whose value is null, the same as the text "null" in the row
    // above.
    QTest::newRow("no value") << QByteArray() << true << Kind::Success
                              << QJsonValue(QJsonValue::Null);
    // White space around the value is allowed.
    QTest::newRow("object") << QByteArray(" {\"w\": 3, \"h\": [4]} ") << false << Kind::Success
                            << QJsonValue(QJsonObject{{"w", 3}, {"h", QJsonArray{4}}});
    QTest::newRow("number") << QByteArray("-2e3") << false << Kind::Success << QJsonValue(-2000);
    QTest::newRow("not JSON") << QByteArray("{") << false << Kind::Error << QJsonValue();
    // Between brackets this text would read [1],[2], which is two arrays and not one value, so a
    // reader that wraps the text must refuse it as well.
    QTest::newRow("two values") << QByteArray("1],[2") << false << Kind::Error << QJsonValue();
    // Unlike the row without a value, this passes a pointer to an empty text, which is no JSON
    // value and so becomes an error.
    QTest::newRow("empty text") << QByteArray("") << false << Kind::Error << QJsonValue();
}

void MethodChannelsTest::successValuesReachTheModule() {
    QFETCH(QByteArray, json);
    QFETCH(bool, jsonIsNull);
    QFETCH(MethodReply::Kind, kind);
    QFETCH(QJsonValue, value);
    plugin_.json = json;
    plugin_.jsonIsNull = jsonIsNull;
    invoke(kChannel);
    expectOneReply();
    QCOMPARE(reply_.kind, kind);
    // The plugin reported success in all rows. Where its text is not one JSON value, the module
    // gets an error with a fixed code, and the row's value column is not used.
    if (kind == MethodReply::Kind::Success) {
        QCOMPARE(reply_.value, value);
    } else {
        QCOMPARE(reply_.errorCode, QStringLiteral("invalid_reply"));
    }
}

void MethodChannelsTest::errorsKeepCodeMessageAndDetails_data() {
    QTest::addColumn<QByteArray>("details");
    QTest::addColumn<bool>("detailsIsNull");
    QTest::addColumn<QJsonValue>("expected");
    QTest::newRow("object") << QByteArray("{\"line\":3}") << false
                            << QJsonValue(QJsonObject{{"line", 3}});
    QTest::newRow("string") << QByteArray("\"why\"") << false << QJsonValue("why");
    QTest::newRow("none") << QByteArray() << true << QJsonValue(QJsonValue::Null);
    // Bad details do not spoil the error: code and message still arrive and only the details
    // become null. A bad success value, in contrast, turns the reply into an error.
    QTest::newRow("not JSON") << QByteArray("why") << false << QJsonValue(QJsonValue::Null);
}

void MethodChannelsTest::errorsKeepCodeMessageAndDetails() {
    QFETCH(QByteArray, details);
    QFETCH(bool, detailsIsNull);
    QFETCH(QJsonValue, expected);
    plugin_.answer = Plugin::Answer::Error;
    plugin_.json = details;
    plugin_.jsonIsNull = detailsIsNull;
    invoke(kChannel);
    expectOneReply();
    QCOMPARE(reply_.kind, MethodReply::Kind::Error);
    QCOMPARE(reply_.errorCode, QStringLiteral("E_TEST"));
    QCOMPARE(reply_.errorMessage, QStringLiteral("went wrong – badly"));
    QCOMPARE(reply_.errorDetails, expected);
}

void MethodChannelsTest::callsWithoutHandlerGetNoHandler_data() {
    QTest::addColumn<QString>("channel");
    QTest::addColumn<bool>("removeHandler");
    QTest::addColumn<int>("pluginCalls");
    QTest::newRow("unknown channel") << QStringLiteral("proctyl.test/other") << false << 0;
    QTest::newRow("handler removed") << QString::fromUtf8(kChannel) << true << 0;
    // Here the handler does run, once, and declines. The module sees the same kind of reply as
    // when no handler is there; only the call count differs.
    QTest::newRow("not implemented") << QString::fromUtf8(kChannel) << false << 1;
}

void MethodChannelsTest::callsWithoutHandlerGetNoHandler() {
    QFETCH(QString, channel);
    QFETCH(bool, removeHandler);
    QFETCH(int, pluginCalls);
    plugin_.answer = Plugin::Answer::NotImplemented;
    if (removeHandler) {
        // A null handler removes the one that init() registered.
        ProctylMessengerSetMethodCallHandler(messenger_, kChannel, nullptr, nullptr);
    }
    invoke(channel);
    expectOneReply();
    QCOMPARE(reply_.kind, MethodReply::Kind::NoHandler);
    QCOMPARE(plugin_.calls.size(), pluginCalls);
}

void MethodChannelsTest::handlerMayAnswerLater() {
    plugin_.answer = Plugin::Answer::Hold;
    invoke(kChannel);
    QTRY_VERIFY(plugin_.held != nullptr);
    // Gives an automatic answer the time to show up. None may come while the plugin holds the
    // result.
    settle();
    QCOMPARE(replies_, 0);
    ProctylMethodResultSuccess(plugin_.held, "\"later\"");
    expectOneReply();
    QCOMPARE(reply_.kind, MethodReply::Kind::Success);
    QCOMPARE(reply_.value, QJsonValue("later"));
}

void MethodChannelsTest::secondAnswerIsIgnored() {
    plugin_.answer = Plugin::Answer::Hold;
    invoke(kChannel);
    QTRY_VERIFY(plugin_.held != nullptr);
    ProctylMethodResultSuccess(plugin_.held, "1");
    // The handle was used up by the first answer, so this one must have no effect: a single reply
    // with the value 1 is expected.
    ProctylMethodResultError(plugin_.held, "E_LATE", "again", nullptr);
    expectOneReply();
    QCOMPARE(reply_.value, QJsonValue(1));

    // A result number is never handed out again: a stale answer cannot reach a newer call.
    const ProctylMethodResultRef stale = plugin_.held;
    // Set back before the next call, because handle() takes a count above 0 for a reply that came
    // too early.
    replies_ = 0;
    invoke(kChannel);
    // The second call has arrived once held differs from the old handle. It stays unanswered, so a
    // reply now could only come from the stale answer.
    QTRY_VERIFY(plugin_.held != stale);
    ProctylMethodResultSuccess(stale, "2");
    settle();
    QCOMPARE(replies_, 0);
}

void MethodChannelsTest::unansweredCallIsDroppedWithTheEngine() {
    plugin_.answer = Plugin::Answer::Hold;
    invoke(kChannel);
    QTRY_VERIFY(plugin_.held != nullptr);
    // Destroying the controller takes the engine along while the call is open. held keeps its old
    // value and is used below on purpose.
    controller_.reset();
    // The plugin answers after its engine is gone: nothing is touched, nothing replies.
    ProctylMethodResultSuccess(plugin_.held, "true");
    settle();
    QCOMPARE(replies_, 0);
}

QTEST_MAIN(MethodChannelsTest)
#include "tst_method_channels.moc"
