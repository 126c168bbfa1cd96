// A module for the runner's plugin tests. Its arguments come in threes: channel, method, and the
// call's arguments as JSON. It makes every call at its start and, once all are answered, prints
// the answers in the same order as one JSON array to standard output and quits.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <memory>

#include "proctyl/module.h"

namespace {

QJsonValue parseValue(const QString& json) {
    // Wrapped, so a bare value such as null parses too.
    return QJsonDocument::fromJson(("[" + json + "]").toUtf8()).array().at(0);
}

QJsonObject describe(const proctyl::MethodReply& reply) {
    switch (reply.kind) {
        case proctyl::MethodReply::Kind::Success:
            return {{"kind", "success"}, {"value", reply.value}};
        case proctyl::MethodReply::Kind::Error:
            return {{"kind", "error"}, {"code", reply.errorCode}, {"message", reply.errorMessage}};
        case proctyl::MethodReply::Kind::NoHandler:
            break;
    }
    return {{"kind", "no_handler"}};
}

struct Calls {
    QJsonArray answers;
    int open = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void proctyl_module_main(
    proctyl::ModuleHost* host) {
    const QStringList arguments = host->arguments();
    auto calls = std::make_shared<Calls>();
    for (qsizetype i = 0; i + 2 < arguments.size(); i += 3) {
        const qsizetype index = calls->answers.size();
        calls->answers.append(QJsonValue());
        ++calls->open;
        host->channels().invoke(arguments.at(i), arguments.at(i + 1),
                                parseValue(arguments.at(i + 2)),
                                [calls, index](proctyl::MethodReply reply) {
                                    calls->answers[index] = describe(reply);
                                    if (--calls->open == 0) {
                                        std::fputs(QJsonDocument(calls->answers)
                                                       .toJson(QJsonDocument::Compact)
                                                       .append('\n')
                                                       .constData(),
                                                   stdout);
                                        std::fflush(stdout);
                                        QCoreApplication::quit();
                                    }
                                });
    }
}
