// Prints {"args": [...], "elevated": "<TALVIR_SIM_ELEVATED>"} and ends with ECHO_ARGS_EXIT.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    // mid(1) drops the program's own path. With TALVIR_SIM_ELEVATED unset, "elevated" is still
    // written, as an empty string.
    const QJsonObject seen{
        {"args", QJsonArray::fromStringList(QCoreApplication::arguments().mid(1))},
        {"elevated", qEnvironmentVariable("TALVIR_SIM_ELEVATED")},
    };
    const QByteArray out = QJsonDocument(seen).toJson(QJsonDocument::Compact);
    std::fwrite(out.constData(), 1, out.size(), stdout);
    // An unset or non-numeric ECHO_ARGS_EXIT reads as 0, so a plain run ends as a success.
    return qEnvironmentVariableIntValue("ECHO_ARGS_EXIT");
}
