/*
 * Builds the machine check report as JSON from a state object and a language. The service check is
 * chosen by three flags in the state and the port check takes its number from there, while the
 * sleep and edition checks come out the same for any state.
 */
#include "doctor.h"

#include <QJsonArray>

namespace {

// Empty texts leave their key out, so a reader must expect "detail" and "fix" to be missing.
QJsonObject check(const char* id, const char* level, const QString& title,
                  const QString& detail = {}, const QString& fix = {}) {
    QJsonObject c{{"id", id}, {"level", level}, {"title", title}};
    if (!detail.isEmpty()) {
        c["detail"] = detail;
    }
    if (!fix.isEmpty()) {
        c["fix"] = fix;
    }
    return c;
}

// The first false flag decides, so the order matters: not installed hides not running. A missing
// flag reads as false, so an empty state reports a missing service.
QJsonObject serviceCheck(const QJsonObject& state, Lang lang) {
    const auto t = [lang](Text id) { return text(lang, id); };
    if (!state.value("installed").toBool()) {
        return check("service", "fail", t(Text::CheckServiceMissingTitle), {},
                     t(Text::CheckServiceMissingFix));
    }
    if (!state.value("running").toBool()) {
        return check("service", "fail", t(Text::CheckServiceStoppedTitle),
                     t(Text::CheckServiceStoppedDetail), t(Text::CheckServiceStoppedFix));
    }
    if (!state.value("responding").toBool()) {
        return check("service", "warn", t(Text::CheckServiceNotRespondingTitle),
                     t(Text::CheckServiceNotRespondingDetail),
                     t(Text::CheckServiceNotRespondingFix));
    }
    return check("service", "ok", t(Text::CheckServiceRunningTitle));
}

}  // namespace

QJsonObject doctorReport(const QJsonObject& state, Lang lang) {
    const auto t = [lang](Text id) { return text(lang, id); };
    const int port = state.value("port").toInt(8080);
    return QJsonObject{
        {"checks",
         QJsonArray{
             serviceCheck(state, lang),
             check("firewall-port", "ok", t(Text::CheckPortTitle).arg(port)),
             check("sleep", "warn", t(Text::CheckSleepTitle), t(Text::CheckSleepDetail),
                   t(Text::CheckSleepFix)),
             check("edition", "info", t(Text::CheckEditionTitle), t(Text::CheckEditionDetail)),
         }}};
}
